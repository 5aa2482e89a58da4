// A deflate decoder into one buffer that holds the whole of its output,
// for the streams of our own PNG decoder. It takes only what zlib takes:
// every stream it inflates, zlib inflates to the same bytes, and a stream
// that zlib would refuse it refuses too, so that the caller can leave
// such a stream to libpng for its own answer. It refuses a few streams
// zlib takes as well (codes no encoder writes: see Inflater.cpp), which
// costs those files only time. Copies are read back from the output, so
// that it needs no window of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvex {

// Where the compressed bytes come from, in order.
class InflateSource {
public:
    // Copies up to room more bytes to `to` and counts them in got, 0 once
    // the bytes end. False when the bytes' container is faulty (a chunk's
    // CRC, say): the whole stream is refused.
    virtual bool Read(std::uint8_t* to, std::size_t room, std::size_t& got) = 0;

protected:
    ~InflateSource() = default;
};

// Told how far the inflated bytes reach each time the inflater has gone
// on; returns false to stop it.
class InflateProgress {
public:
    virtual bool Reached(std::uint64_t inflated) = 0;

protected:
    ~InflateProgress() = default;
};

class Inflater {
public:
    Inflater(InflateSource& source, std::uint8_t* out, std::uint64_t outBytes);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Takes the memory of the input's window and the codes' tables; false
    // when out of memory.
    bool Start();

    // The next count whole bytes of the input, as they are (a header, a
    // checksum); false where the input ends first.
    bool TakeBytes(std::uint8_t* to, std::size_t count);

    // Inflates deflate data from the next byte of the input up to the end
    // of its final block, which must fill the output exactly; the input's
    // next byte is then the one after that block's last bit. Tells progress
    // every so often how far the output reaches, and notes the input taken
    // when the output first reaches markAt (markAt > 0).
    bool Inflate(InflateProgress& progress, std::uint64_t markAt);

    // Input bytes taken so far; and up to the end of the code that made the
    // output reach markAt, the last part byte not counted.
    std::uint64_t Taken() const;
    std::uint64_t TakenAtMark() const { return takenAtMark_; }

    // True when the input holds any byte after those taken, or its
    // container is faulty.
    bool MoreFollows();

private:
    // The bits loaded and not yet taken, the next one lowest; above them
    // the buffer holds the input's next bits, or zeros.
    struct Bits {
        std::uint64_t buffer = 0;
        unsigned count = 0;
        const std::uint8_t* in = nullptr;     // the next byte to load
        const std::uint8_t* limit = nullptr;  // the last place a load may start from
    };
    struct Tables;
    enum class Step { Done, EndOfBlock, Fault };

    bool FillWindow();
    bool Refuel();
    bool Need(unsigned count);
    bool ReadBlockCodes(bool fixed);
    bool ReadDynamicLengths(unsigned& litlenCount, unsigned& distCount);
    bool InflateBlock(InflateProgress& progress);
    Step CarefulStep();
    bool Checkpoint(InflateProgress& progress, bool& careful);
    std::uint8_t* FastEnd() const;
    void NoteMark();
    bool CopyStoredBlock(InflateProgress& progress);
    bool AlignToByte();

    InflateSource& source_;
    std::uint8_t* const outStart_;
    std::uint8_t* const outEnd_;
    std::uint8_t* out_;
    std::unique_ptr<std::uint8_t[]> memory_;
    Tables* tables_ = nullptr;
    std::uint8_t* window_ = nullptr;  // where the input's window starts
    const std::uint8_t* end_ = nullptr;  // of the bytes the source gave
    std::uint64_t windowAt_ = 0;         // input bytes before the window's start
    bool sourceEnded_ = false;
    Bits bits_;
    std::uint64_t markAt_ = 0;
    bool markSeen_ = true;
    std::uint64_t takenAtMark_ = 0;
    std::uint64_t nextReport_ = 0;
};

}  // namespace orvex
