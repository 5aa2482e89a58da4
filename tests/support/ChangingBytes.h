// Bytes that a second thread keeps changing while a reader decodes them,
// as another program writing into a mapped file in place changes them: for
// the readers' tests and their fuzz target alike.
#pragma once

#include "PictureReaders.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

// A byte of the file and what the writer puts in its place.
struct ByteChange {
    std::size_t at;
    std::uint8_t value;
};

// One to eight bytes anywhere in a file of size bytes (not 0), each a value
// that readers give meaning to (the longest RLE packet or run, a marker's
// or a length's first byte, zero) or any byte.
inline std::vector<ByteChange> RandomByteChanges(std::size_t size, std::mt19937& random)
{
    static constexpr std::uint8_t kTelling[] = {0xFF, 0x00, 0x80, 0x7F, 0x01};
    std::vector<ByteChange> changes(1 + random() % 8);
    for (ByteChange& change : changes) {
        change.at = random() % size;
        const unsigned pick = random() % 8;
        change.value = pick < sizeof kTelling ? kTelling[pick] : static_cast<std::uint8_t>(random());
    }
    return changes;
}

// A second thread that flips the bytes between the file's own values and
// the changes' as fast as it can, from construction until destruction,
// which puts the file's own values back. It writes through a volatile
// pointer, as another process writes into a shared mapping: the reader's
// thread cannot tell when. Where no thread can be started the bytes stay
// as they are.
class ChangingBytes {
public:
    ChangingBytes(std::uint8_t* bytes, const std::vector<ByteChange>& changes) : bytes_(bytes)
    {
        for (const ByteChange& change : changes)
            flips_.push_back({change.at, bytes[change.at], change.value});
        try {
            writer_ = std::thread([this] { Flip(); });
        } catch (const std::exception&) {
            return;
        }
        // The reader starts once the writer runs, or a short decode could
        // end before the first change.
        while (!running_.load())
            std::this_thread::yield();
    }

    ~ChangingBytes()
    {
        stop_.store(true);
        if (writer_.joinable())
            writer_.join();
        for (const FlippedByte& flip : flips_)
            bytes_[flip.at] = flip.own;
    }

    ChangingBytes(const ChangingBytes&) = delete;
    ChangingBytes& operator=(const ChangingBytes&) = delete;

private:
    struct FlippedByte {
        std::size_t at;
        std::uint8_t own;
        std::uint8_t other;
    };

    void Flip()
    {
        volatile std::uint8_t* bytes = bytes_;
        running_.store(true);
        for (bool other = true; !stop_.load(std::memory_order_relaxed); other = !other)
            for (const FlippedByte& flip : flips_)
                bytes[flip.at] = other ? flip.other : flip.own;
    }

    std::uint8_t* bytes_;
    std::vector<FlippedByte> flips_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

// True when a decoded picture has a size within the size policy; reads
// every pixel too, so that a buffer smaller than its size is an overrun
// that the sanitizers report.
inline bool WithinThePolicy(const orvex::Picture& picture)
{
    if (picture.width < 0 || picture.height < 0 || picture.width > orvex::kMaxPictureSide ||
        picture.height > orvex::kMaxPictureSide ||
        std::int64_t{picture.width} * picture.height > orvex::kMaxPicturePixels)
        return false;
    const std::size_t count = std::size_t(picture.width) * std::size_t(picture.height);
    if (count == 0)
        return true;
    if (!picture.pixels)
        return false;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += picture.pixels[i];
    volatile std::uint32_t kept = sum;
    (void)kept;
    return true;
}
