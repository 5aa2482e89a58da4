#include "Inflater.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace orvex {

namespace {

// The input is read through a window of our own, refilled from the source:
// a few bytes of history before the next one, so that the bit buffer can
// give back the whole bytes it has loaded (before a stored block and after
// the last one), and zeros after the source's last byte, which the bit
// buffer loads ahead of the end.
constexpr std::size_t kWindowBytes = 256 << 10;
constexpr std::size_t kHistory = 8;
constexpr std::size_t kLoadBytes = 8;
constexpr std::size_t kPastEnd = 16;
constexpr std::size_t kPadding = kPastEnd + kLoadBytes + 8;

constexpr std::uint64_t kReportEvery = 128 << 10;
// The fast loop writes up to 23 bytes past a copy it makes, and three
// literals or one copy of at most 258 bytes a step: it runs only where
// that much output is left before the end and before the mark.
constexpr std::uint64_t kFastRoom = 258 + 24 + 8;

// A table entry: the bits its code and the extra bits after it take in
// all, the code's own bits, what the code stands for, and its value (a
// literal, a length's or distance's base, a subtable's place). A length or
// a distance is an entry without a flag; a subtable's entry holds its
// index bits where the others hold their code's bits. The extra bits are
// read from the bits as they were before the code, so that the buffer is
// shifted once for both.
constexpr std::uint32_t kTakenMask = 0xFF;
constexpr unsigned kCodeShift = 8;
constexpr std::uint32_t kCodeMask = 0xF;
constexpr std::uint32_t kLiteral = 1u << 12;
constexpr std::uint32_t kSubtable = 1u << 13;
constexpr unsigned kValueShift = 16;
// The end of a block (value 0), or a code zlib refuses (value 1).
constexpr std::uint32_t kSpecial = 1u << 14;
constexpr std::uint32_t kEndOfBlock = kSpecial;
constexpr std::uint32_t kBad = kSpecial | 1u << kValueShift;

constexpr unsigned kMaxCodeBits = 15;
constexpr unsigned kLitlenSymbols = 288;
constexpr unsigned kDistSymbols = 32;
constexpr unsigned kLengthsSymbols = 19;
constexpr unsigned kLitlenRootBits = 11;
constexpr unsigned kDistRootBits = 10;
constexpr unsigned kLengthsRootBits = 7;
// The root table and a subtable for every symbol at the most: each
// subtable holds a code of its own.
constexpr unsigned kLitlenTableSize = (1u << kLitlenRootBits) + kLitlenSymbols * (1u << (kMaxCodeBits - kLitlenRootBits));
constexpr unsigned kDistTableSize = (1u << kDistRootBits) + kDistSymbols * (1u << (kMaxCodeBits - kDistRootBits));
// What a dynamic block's header may count: zlib refuses more.
constexpr unsigned kMostLitlenCodes = 286;
constexpr unsigned kMostDistCodes = 30;
constexpr unsigned kFirstLength = 257;

constexpr std::uint16_t kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                       193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::uint8_t kLengthsOrder[kLengthsSymbols] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

std::uint64_t Load64(const std::uint8_t* p)
{
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap64(value);
#endif
    return value;
}

// A word loaded whole before it is stored: the two may overlap.
void Copy64(std::uint8_t* to, const std::uint8_t* from)
{
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(to, &word, sizeof word);
}

std::uint32_t LowBits(std::uint64_t bits, unsigned count)
{
    return static_cast<std::uint32_t>(bits & ((std::uint64_t{1} << count) - 1));
}

std::uint32_t LitlenMeaning(unsigned symbol)
{
    if (symbol < 256)
        return kLiteral | symbol << kValueShift;
    if (symbol == 256)
        return kEndOfBlock;
    if (symbol < kMostLitlenCodes) {
        const unsigned at = symbol - kFirstLength;
        return std::uint32_t{kLengthBase[at]} << kValueShift | kLengthExtra[at];
    }
    return kBad;  // 286 and 287: fixed codes that zlib refuses to stand for anything
}

std::uint32_t DistMeaning(unsigned symbol)
{
    if (symbol < kMostDistCodes)
        return std::uint32_t{kDistBase[symbol]} << kValueShift | kDistExtra[symbol];
    return kBad;  // 30 and 31, as above
}

std::uint32_t LengthsMeaning(unsigned symbol)
{
    return kLiteral | symbol << kValueShift;
}

// The entry of a code of the given bits standing for what meaning says,
// whose extra bits it holds where the entry holds the bits taken.
std::uint32_t WithCode(std::uint32_t meaning, unsigned bits)
{
    return meaning + bits + (bits << kCodeShift);
}

unsigned Reversed(unsigned code, unsigned bits)
{
    unsigned reversed = 0;
    for (unsigned i = 0; i < bits; ++i, code >>= 1)
        reversed = reversed << 1 | (code & 1);
    return reversed;
}

// The index bits of the subtable that begins with a code of length bits:
// as many as the codes that follow it in canonical order need, longer ones
// among them, to fill the part of the code space it stands for.
unsigned SubtableBits(const unsigned* remaining, unsigned length, unsigned rootBits)
{
    unsigned bits = length - rootBits;
    int space = 1 << bits;
    for (;;) {
        space -= static_cast<int>(remaining[rootBits + bits]);
        if (space <= 0 || rootBits + bits == kMaxCodeBits)
            return bits;
        ++bits;
        space <<= 1;
    }
}

// How a code whose lengths leave part of the code space unused is taken:
// zlib refuses it, but for distances: none at all, or one of one bit,
// whose other code it refuses where it is read.
enum class Incomplete { Refused, NoneOrOne };

bool BuildSparseTable(const std::uint8_t* lengths, unsigned count, const unsigned* perLength,
                      const std::uint32_t* meanings, unsigned rootBits, std::uint32_t* table)
{
    const unsigned codes = count - perLength[0];
    if (codes > 1 || (codes == 1 && perLength[1] != 1))
        return false;
    std::fill(table, table + (1u << rootBits), WithCode(kBad, 1));
    for (unsigned symbol = 0; symbol < count; ++symbol)
        if (lengths[symbol] == 1)
            for (unsigned at = 0; at < (1u << rootBits); at += 2)
                table[at] = WithCode(meanings[symbol], 1);
    return true;
}

// The table of a canonical code of the given lengths: a root table read
// with rootBits bits, and subtables for the longer codes. False for a
// code whose lengths overfill the code space, or leave part of it unused
// where that is refused.
bool BuildTable(const std::uint8_t* lengths, unsigned count, const std::uint32_t* meanings, unsigned rootBits,
                std::uint32_t* table, unsigned capacity, Incomplete incomplete)
{
    unsigned perLength[kMaxCodeBits + 1] = {};
    for (unsigned symbol = 0; symbol < count; ++symbol)
        ++perLength[lengths[symbol]];
    int left = 1;
    for (unsigned length = 1; length <= kMaxCodeBits; ++length) {
        left = 2 * left - static_cast<int>(perLength[length]);
        if (left < 0)
            return false;
    }
    if (left > 0)
        return incomplete == Incomplete::NoneOrOne &&
               BuildSparseTable(lengths, count, perLength, meanings, rootBits, table);

    unsigned next[kMaxCodeBits + 2] = {};
    for (unsigned length = 1; length <= kMaxCodeBits; ++length)
        next[length + 1] = next[length] + perLength[length];
    std::uint16_t sorted[kLitlenSymbols];
    for (unsigned symbol = 0; symbol < count; ++symbol)
        if (lengths[symbol] != 0)
            sorted[next[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);

    const unsigned rootSize = 1u << rootBits;
    unsigned remaining[kMaxCodeBits + 1];
    std::copy(perLength, perLength + kMaxCodeBits + 1, remaining);
    unsigned used = rootSize;
    unsigned prefix = rootSize;  // of the subtable being filled: none yet
    unsigned subtableAt = 0;
    unsigned subtableBits = 0;
    unsigned code = 0;
    unsigned codeLength = lengths[sorted[0]];
    for (unsigned i = 0; i < count - perLength[0]; ++i) {
        const unsigned symbol = sorted[i];
        const unsigned length = lengths[symbol];
        code <<= length - codeLength;
        codeLength = length;
        const unsigned reversed = Reversed(code, length);
        if (length <= rootBits) {
            for (unsigned at = reversed; at < rootSize; at += 1u << length)
                table[at] = WithCode(meanings[symbol], length);
        } else {
            if ((reversed & (rootSize - 1)) != prefix) {
                prefix = reversed & (rootSize - 1);
                subtableBits = SubtableBits(remaining, length, rootBits);
                subtableAt = used;
                used += 1u << subtableBits;
                if (used > capacity)
                    return false;
                table[prefix] = kSubtable | subtableAt << kValueShift | subtableBits << kCodeShift | rootBits;
            }
            for (unsigned at = reversed >> rootBits; at < (1u << subtableBits); at += 1u << (length - rootBits))
                table[subtableAt + at] = WithCode(meanings[symbol], length - rootBits);
        }
        --remaining[length];
        ++code;
    }
    return true;
}

}  // namespace

struct Inflater::Tables {
    std::uint32_t litlen[kLitlenTableSize];
    std::uint32_t dist[kDistTableSize];
    std::uint32_t lengths[1u << kLengthsRootBits];
    std::uint32_t litlenMeanings[kLitlenSymbols];
    std::uint32_t distMeanings[kDistSymbols];
    std::uint32_t lengthsMeanings[kLengthsSymbols];
    std::uint8_t codeLengths[kLitlenSymbols + kDistSymbols];
};

namespace {

// Loads the buffer up to 56 bits at least; the caller has checked that a
// load may start at in.
inline void Load(std::uint64_t& buffer, unsigned& count, const std::uint8_t*& in)
{
    buffer |= Load64(in) << count;
    in += (63 - count) >> 3;
    count |= 56;
}

inline void Drop(std::uint64_t& buffer, unsigned& count, unsigned bits)
{
    buffer >>= bits;
    count -= bits;
}

inline std::uint32_t Take(std::uint64_t& buffer, unsigned& count, unsigned bits)
{
    const std::uint32_t value = LowBits(buffer, bits);
    Drop(buffer, count, bits);
    return value;
}

// The entry of the next code, a subtable's entry for a long one; its code
// and extra bits are dropped from the buffer, which was before as in saved.
inline std::uint32_t Entry(const std::uint32_t* table, unsigned rootBits, std::uint64_t& buffer, unsigned& count,
                           std::uint64_t& saved)
{
    std::uint32_t entry = table[LowBits(buffer, rootBits)];
    if (entry & kSubtable) {
        Drop(buffer, count, rootBits);
        entry = table[(entry >> kValueShift) + LowBits(buffer, (entry >> kCodeShift) & kCodeMask)];
    }
    saved = buffer;
    Drop(buffer, count, entry & kTakenMask);
    return entry;
}

// A length's or distance's value: its base and the extra bits after its
// code in the bits as they were before the code.
inline std::uint32_t ValueOf(std::uint32_t entry, std::uint64_t saved)
{
    return (entry >> kValueShift) + (LowBits(saved, entry & kTakenMask) >> ((entry >> kCodeShift) & kCodeMask));
}

// A copy of length bytes from distance back, in words: three at once for
// the short copies most streams are made of, more as long as the copy
// goes on. A word never overlaps the bytes it copies from but where they
// repeat with a period below a word's length, which is copied a period at
// a time. It may write up to 23 bytes past the copy's end.
inline void CopyMatch(std::uint8_t* out, std::uint32_t distance, std::uint32_t length)
{
    const std::uint8_t* from = out - distance;
    std::uint8_t* const stop = out + length;
    if (distance >= 8) {
        Copy64(out, from);
        Copy64(out + 8, from + 8);
        Copy64(out + 16, from + 16);
        for (out += 24, from += 24; out < stop; out += 8, from += 8)
            Copy64(out, from);
    } else if (distance == 1) {
        const std::uint64_t repeated = 0x0101010101010101ull * *from;
        for (; out < stop; out += 8)
            std::memcpy(out, &repeated, 8);
    } else {
        for (; out < stop; out += distance)
            Copy64(out, out - distance);
    }
}

}  // namespace

Inflater::Inflater(InflateSource& source, std::uint8_t* out, std::uint64_t outBytes)
    : source_(source), outStart_(out), outEnd_(out + outBytes), out_(out)
{
}

Inflater::~Inflater() = default;

bool Inflater::Start()
{
    memory_.reset(new (std::nothrow) std::uint8_t[sizeof(Tables) + kHistory + kWindowBytes + kPadding]);
    if (!memory_)
        return false;
    tables_ = new (memory_.get()) Tables;
    for (unsigned symbol = 0; symbol < kLitlenSymbols; ++symbol)
        tables_->litlenMeanings[symbol] = LitlenMeaning(symbol);
    for (unsigned symbol = 0; symbol < kDistSymbols; ++symbol)
        tables_->distMeanings[symbol] = DistMeaning(symbol);
    for (unsigned symbol = 0; symbol < kLengthsSymbols; ++symbol)
        tables_->lengthsMeanings[symbol] = LengthsMeaning(symbol);
    window_ = memory_.get() + sizeof(Tables) + kHistory;
    bits_.in = window_;
    bits_.limit = window_ - kLoadBytes;
    end_ = window_;
    return true;
}

// Keeps the bytes not yet loaded, and the few before them the bit buffer
// may give back, at the window's start, and fills the rest from the
// source.
bool Inflater::FillWindow()
{
    Bits& bits = bits_;
    const std::size_t history = std::min<std::size_t>(kHistory, bits.in - (window_ - kHistory));
    const std::size_t unread = static_cast<std::size_t>(end_ - bits.in);
    windowAt_ += static_cast<std::uint64_t>(bits.in - window_);
    std::memmove(window_ - history, bits.in - history, history + unread);
    bits.in = window_;
    std::uint8_t* fill = window_ + unread;
    std::size_t room = kWindowBytes - unread;
    while (room > 0) {
        std::size_t got = 0;
        if (!source_.Read(fill, room, got))
            return false;
        if (got == 0) {
            sourceEnded_ = true;
            break;
        }
        fill += got;
        room -= got;
    }
    end_ = fill;
    std::memset(fill, 0, kPadding);
    bits.limit = sourceEnded_ ? end_ + kPastEnd : end_ - kLoadBytes;
    return true;
}

// More input where a load may no longer start; false once a load would
// start so far past the source's end that the code it reads cannot be
// the stream's.
bool Inflater::Refuel()
{
    if (!sourceEnded_ && !FillWindow())
        return false;
    return bits_.in <= bits_.limit;
}

bool Inflater::Need(unsigned count)
{
    if (bits_.count >= count)
        return true;
    if (bits_.in > bits_.limit && !Refuel())
        return false;
    Load(bits_.buffer, bits_.count, bits_.in);
    return true;
}

std::uint64_t Inflater::Taken() const
{
    return windowAt_ + static_cast<std::uint64_t>(bits_.in - window_) - (bits_.count + 7) / 8;
}

// Drops the bits to the next byte's start and gives the whole bytes left
// back to the window; false when the bits taken reach past the input.
bool Inflater::AlignToByte()
{
    bits_.in -= bits_.count / 8;
    bits_.buffer = 0;
    bits_.count = 0;
    return bits_.in <= end_;
}

bool Inflater::TakeBytes(std::uint8_t* to, std::size_t count)
{
    while (count > 0) {
        if (bits_.in >= end_ && (sourceEnded_ || !FillWindow() || bits_.in >= end_))
            return false;
        const std::size_t piece = std::min<std::size_t>(count, static_cast<std::size_t>(end_ - bits_.in));
        std::memcpy(to, bits_.in, piece);
        bits_.in += piece;
        to += piece;
        count -= piece;
    }
    return true;
}

bool Inflater::MoreFollows()
{
    if (bits_.in < end_)
        return true;
    if (sourceEnded_)
        return false;
    return !FillWindow() || bits_.in < end_;
}

void Inflater::NoteMark()
{
    if (!markSeen_ && static_cast<std::uint64_t>(out_ - outStart_) >= markAt_) {
        markSeen_ = true;
        takenAtMark_ = Taken();
    }
}

bool Inflater::Inflate(InflateProgress& progress, std::uint64_t markAt)
{
    markAt_ = markAt;
    markSeen_ = markAt == 0;
    nextReport_ = kReportEvery;
    for (bool last = false; !last;) {
        if (!Need(3))
            return false;
        last = Take(bits_.buffer, bits_.count, 1) != 0;
        const std::uint32_t type = Take(bits_.buffer, bits_.count, 2);
        bool inflated = false;
        if (type == 0)
            inflated = CopyStoredBlock(progress);
        else if (type != 3)
            inflated = ReadBlockCodes(type == 1) && InflateBlock(progress);
        if (!inflated)
            return false;
    }
    return AlignToByte() && out_ == outEnd_;
}

// A stored block's bytes, copied in pieces that end where the mark is,
// so that the input taken is noted there as for any other block.
bool Inflater::CopyStoredBlock(InflateProgress& progress)
{
    bits_.buffer >>= bits_.count & 7;
    bits_.count &= ~7u;
    if (!Need(32))
        return false;
    const std::uint32_t length = Take(bits_.buffer, bits_.count, 16);
    const std::uint32_t complement = Take(bits_.buffer, bits_.count, 16);
    if ((length ^ 0xFFFF) != complement || !AlignToByte() || length > static_cast<std::uint64_t>(outEnd_ - out_))
        return false;
    for (std::uint32_t left = length; left > 0;) {
        if (bits_.in >= end_ && (sourceEnded_ || !FillWindow() || bits_.in >= end_))
            return false;
        std::uint64_t piece = std::min<std::uint64_t>(left, static_cast<std::uint64_t>(end_ - bits_.in));
        const std::uint64_t produced = static_cast<std::uint64_t>(out_ - outStart_);
        if (!markSeen_ && produced < markAt_)
            piece = std::min(piece, markAt_ - produced);
        std::memcpy(out_, bits_.in, static_cast<std::size_t>(piece));
        out_ += piece;
        bits_.in += piece;
        left -= static_cast<std::uint32_t>(piece);
        NoteMark();
        bool careful = false;
        if (!Checkpoint(progress, careful))
            return false;
    }
    return true;
}

bool Inflater::ReadBlockCodes(bool fixed)
{
    Tables& tables = *tables_;
    std::uint8_t* lengths = tables.codeLengths;
    unsigned litlenCount = kLitlenSymbols;
    unsigned distCount = kDistSymbols;
    if (fixed) {
        std::fill(lengths, lengths + 144, 8);
        std::fill(lengths + 144, lengths + 256, 9);
        std::fill(lengths + 256, lengths + 280, 7);
        std::fill(lengths + 280, lengths + kLitlenSymbols, 8);
        std::fill(lengths + kLitlenSymbols, lengths + kLitlenSymbols + kDistSymbols, 5);
    } else if (!ReadDynamicLengths(litlenCount, distCount) || lengths[256] == 0) {
        return false;  // zlib refuses a block without an end
    }
    return BuildTable(lengths, litlenCount, tables.litlenMeanings, kLitlenRootBits, tables.litlen, kLitlenTableSize,
                      Incomplete::Refused) &&
           BuildTable(lengths + litlenCount, distCount, tables.distMeanings, kDistRootBits, tables.dist,
                      kDistTableSize, Incomplete::NoneOrOne);
}

bool Inflater::ReadDynamicLengths(unsigned& litlenCount, unsigned& distCount)
{
    Tables& tables = *tables_;
    if (!Need(14))
        return false;
    litlenCount = Take(bits_.buffer, bits_.count, 5) + kFirstLength;
    distCount = Take(bits_.buffer, bits_.count, 5) + 1;
    const unsigned lengthsCount = Take(bits_.buffer, bits_.count, 4) + 4;
    if (litlenCount > kMostLitlenCodes || distCount > kMostDistCodes)
        return false;
    std::uint8_t lengthsLengths[kLengthsSymbols] = {};
    for (unsigned i = 0; i < lengthsCount; ++i) {
        if (!Need(3))
            return false;
        lengthsLengths[kLengthsOrder[i]] = static_cast<std::uint8_t>(Take(bits_.buffer, bits_.count, 3));
    }
    if (!BuildTable(lengthsLengths, kLengthsSymbols, tables.lengthsMeanings, kLengthsRootBits, tables.lengths,
                    1u << kLengthsRootBits, Incomplete::Refused))
        return false;
    std::uint8_t* lengths = tables.codeLengths;
    const unsigned total = litlenCount + distCount;
    for (unsigned have = 0; have < total;) {
        if (!Need(2 * kLengthsRootBits))
            return false;
        std::uint64_t saved = 0;
        const std::uint32_t entry = Entry(tables.lengths, kLengthsRootBits, bits_.buffer, bits_.count, saved);
        const unsigned symbol = entry >> kValueShift;
        if (symbol < 16) {
            lengths[have++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t repeated = 0;
        unsigned times = 0;
        if (symbol == 16) {
            if (have == 0)
                return false;
            repeated = lengths[have - 1];
            times = 3 + Take(bits_.buffer, bits_.count, 2);
        } else if (symbol == 17) {
            times = 3 + Take(bits_.buffer, bits_.count, 3);
        } else {
            times = 11 + Take(bits_.buffer, bits_.count, 7);
        }
        if (times > total - have)
            return false;
        std::memset(lengths + have, repeated, times);
        have += times;
    }
    return true;
}

std::uint8_t* Inflater::FastEnd() const
{
    const std::uint64_t size = static_cast<std::uint64_t>(outEnd_ - outStart_);
    std::uint64_t end = size > kFastRoom ? size - kFastRoom : 0;
    if (!markSeen_)
        end = std::min(end, markAt_ > kFastRoom ? markAt_ - kFastRoom : 0);
    return outStart_ + std::min(end, nextReport_);
}

// Where the fast loop stops: tells progress how far the output reaches
// when it is time, notes the mark once the output is past it, and says
// whether the next code is to be read with every write checked.
bool Inflater::Checkpoint(InflateProgress& progress, bool& careful)
{
    const std::uint64_t produced = static_cast<std::uint64_t>(out_ - outStart_);
    if (produced >= nextReport_) {
        nextReport_ = produced + kReportEvery;
        if (!progress.Reached(produced))
            return false;
    }
    NoteMark();
    careful = out_ >= FastEnd();
    return true;
}

// One code near the output's end or the mark, every write checked.
Inflater::Step Inflater::CarefulStep()
{
    const Tables& tables = *tables_;
    if (!Need(48))
        return Step::Fault;
    std::uint64_t saved = 0;
    const std::uint32_t entry = Entry(tables.litlen, kLitlenRootBits, bits_.buffer, bits_.count, saved);
    if (entry & kLiteral) {
        if (out_ == outEnd_)
            return Step::Fault;
        *out_++ = static_cast<std::uint8_t>(entry >> kValueShift);
        return Step::Done;
    }
    if (entry & kSpecial)
        return entry >> kValueShift == 0 ? Step::EndOfBlock : Step::Fault;
    const std::uint32_t length = ValueOf(entry, saved);
    const std::uint32_t code = Entry(tables.dist, kDistRootBits, bits_.buffer, bits_.count, saved);
    if (code & kSpecial)
        return Step::Fault;
    const std::uint32_t distance = ValueOf(code, saved);
    if (distance > static_cast<std::uint64_t>(out_ - outStart_) || length > static_cast<std::uint64_t>(outEnd_ - out_))
        return Step::Fault;
    for (std::uint32_t i = 0; i < length; ++i, ++out_)
        *out_ = *(out_ - distance);
    return Step::Done;
}

// The codes of one block up to its end. The loop keeps the bit buffer and
// the output in locals: a write through a byte pointer could otherwise
// change them as far as the compiler knows.
bool Inflater::InflateBlock(InflateProgress& progress)
{
    // The first code's entry is looked up from the bits the count says
    // there are: the header before it may have left fewer real ones above
    // them than a root table's index takes.
    if (!Need(kLitlenRootBits))
        return false;
    const std::uint32_t* const litlen = tables_->litlen;
    const std::uint32_t* const dist = tables_->dist;
    std::uint8_t* const outStart = outStart_;
    std::uint64_t buffer = bits_.buffer;
    unsigned count = bits_.count;
    const std::uint8_t* in = bits_.in;
    const std::uint8_t* limit = bits_.limit;
    std::uint8_t* out = out_;
    std::uint8_t* fastEnd = FastEnd();
    const auto save = [&] {
        bits_.buffer = buffer;
        bits_.count = count;
        bits_.in = in;
        out_ = out;
    };
    const auto restore = [&] {
        buffer = bits_.buffer;
        count = bits_.count;
        in = bits_.in;
        limit = bits_.limit;
        out = out_;
    };
    // The next code's entry is looked up as soon as the code before it is
    // taken, ahead of that code's copy: the 64 bits a load of the step
    // leaves in the buffer hold it even where the count, which a step takes
    // at most 48 of, says fewer.
    std::uint32_t entry = litlen[LowBits(buffer, kLitlenRootBits)];
    for (;;) {
        if (out >= fastEnd) {
            save();
            bool careful = false;
            if (!Checkpoint(progress, careful))
                return false;
            if (careful) {
                const Step step = CarefulStep();
                if (step != Step::Done)
                    return step == Step::EndOfBlock;
                if (!Need(kLitlenRootBits))
                    return false;
                restore();
                entry = litlen[LowBits(buffer, kLitlenRootBits)];
                continue;
            }
            fastEnd = FastEnd();
        }
        if (in > limit) {
            save();
            if (!Refuel())
                return false;
            restore();
        }
        Load(buffer, count, in);
        if (entry & kSubtable) {
            Drop(buffer, count, kLitlenRootBits);
            entry = litlen[(entry >> kValueShift) + LowBits(buffer, (entry >> kCodeShift) & kCodeMask)];
        }
        std::uint64_t saved = buffer;
        Drop(buffer, count, entry & kTakenMask);
        // A distance's entry is looked up before it is known whether one
        // follows: where a literal was guessed, it is ready all the same.
        std::uint32_t code = dist[LowBits(buffer, kDistRootBits)];
        if (entry & kLiteral) {
            *out++ = static_cast<std::uint8_t>(entry >> kValueShift);
            entry = litlen[LowBits(buffer, kLitlenRootBits)];
            if ((entry & (kLiteral | kSubtable)) == kLiteral) {
                Drop(buffer, count, entry & kTakenMask);
                *out++ = static_cast<std::uint8_t>(entry >> kValueShift);
                entry = litlen[LowBits(buffer, kLitlenRootBits)];
                if ((entry & (kLiteral | kSubtable)) == kLiteral) {
                    Drop(buffer, count, entry & kTakenMask);
                    *out++ = static_cast<std::uint8_t>(entry >> kValueShift);
                    entry = litlen[LowBits(buffer, kLitlenRootBits)];
                }
            }
            continue;
        }
        if (entry & kSpecial) {
            save();
            return entry >> kValueShift == 0;
        }
        const std::uint32_t length = ValueOf(entry, saved);
        if (code & kSubtable) {
            Drop(buffer, count, kDistRootBits);
            code = dist[(code >> kValueShift) + LowBits(buffer, (code >> kCodeShift) & kCodeMask)];
        }
        saved = buffer;
        Drop(buffer, count, code & kTakenMask);
        const std::uint32_t distance = ValueOf(code, saved);
        if ((code & kSpecial) || distance > static_cast<std::uint64_t>(out - outStart))
            return false;
        entry = litlen[LowBits(buffer, kLitlenRootBits)];
        CopyMatch(out, distance, length);
        out += length;
    }
}

}  // namespace orvex
