// Our inflater held to zlib: every stream zlib's deflate writes comes out
// the same, however its bytes arrive; the streams zlib refuses, it refuses
// too, and the sparse codes zlib takes, it takes; what it tells of the
// input taken is exact.
#include "BytesInflateSource.h"
#include "Inflater.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace orvex;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Outcome {
    bool inflated = false;
    Bytes out;
    std::uint64_t taken = 0;
    std::uint64_t takenAtMark = 0;
};

Outcome InflateOurs(const Bytes& stream, std::size_t outBytes, std::vector<std::size_t> pieces = {},
                    std::uint64_t markAt = 0)
{
    Outcome outcome;
    outcome.out.assign(outBytes, 0xEE);
    BytesInflateSource source(stream.data(), stream.size(), std::move(pieces));
    UntoldProgress untold;
    Inflater inflater(source, outcome.out.data(), outBytes);
    outcome.inflated = inflater.Start() && inflater.Inflate(untold, markAt);
    outcome.taken = inflater.Taken();
    outcome.takenAtMark = inflater.TakenAtMark();
    return outcome;
}

// zlib's answer on the raw deflate data, into exactly outBytes.
bool ZlibInflates(const Bytes& stream, std::size_t outBytes, Bytes* out = nullptr)
{
    Bytes buffer(outBytes + 1);
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(outBytes);
    int code = inflate(&z, Z_FINISH);
    if (code == Z_BUF_ERROR && z.avail_out == 0) {
        z.avail_out = 1;  // room for one more byte tells a stream that goes on
        code = inflate(&z, Z_FINISH);
    }
    const bool inflated = code == Z_STREAM_END && z.total_out == outBytes;
    inflateEnd(&z);
    if (out)
        out->assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(outBytes));
    return inflated;
}

Bytes Deflated(const Bytes& data, int level, int strategy, int windowBits = 15, int memoryLevel = 9)
{
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -windowBits, memoryLevel, strategy);
    Bytes out(deflateBound(&z, static_cast<uLong>(data.size())) + 16);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Data of the kinds deflate meets in pictures: runs, short periods (a
// pixel's bytes), rows that repeat, noise, and text-like repeats.
Bytes Sample(const std::string& kind, std::size_t size)
{
    std::mt19937 random(7);
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i) {
        if (kind == "zeros")
            data[i] = 0;
        else if (kind == "noise")
            data[i] = static_cast<std::uint8_t>(random());
        else if (kind.rfind("period", 0) == 0)
            data[i] = i < std::stoul(kind.substr(6)) ? static_cast<std::uint8_t>(random()) : data[i - std::stoul(kind.substr(6))];
        else if (kind == "rows")
            data[i] = i < 700 || random() % 8 == 0 ? static_cast<std::uint8_t>(random() % 16) : data[i - 700];
        else
            data[i] = static_cast<std::uint8_t>("the inflater copies from the output "[random() % 36]);
    }
    return data;
}

TEST(InflaterTest, InflatesWhatZlibDeflatesAlikeHoweverTheBytesArrive)
{
    const std::vector<std::vector<std::size_t>> arrivals = {{}, {1}, {7, 1, 300}, {4096}};
    // Level, strategy, window and memory: a small window and little memory
    // make many small blocks, whose codes end at every bit of a load.
    const std::array<int, 4> settings[] = {{0, Z_DEFAULT_STRATEGY, 15, 9}, {1, Z_DEFAULT_STRATEGY, 15, 9},
                                           {6, Z_DEFAULT_STRATEGY, 15, 9}, {9, Z_FILTERED, 15, 9},
                                           {6, Z_HUFFMAN_ONLY, 15, 9},     {6, Z_RLE, 15, 9},
                                           {6, Z_FIXED, 15, 9},            {8, Z_FILTERED, 9, 7},
                                           {6, Z_DEFAULT_STRATEGY, 9, 1}};
    for (const char* kind : {"zeros", "noise", "period1", "period3", "period4", "period7", "period9", "rows", "text"}) {
        for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{300}, std::size_t{200000}}) {
            const Bytes data = Sample(kind, size);
            for (const auto& [level, strategy, windowBits, memoryLevel] : settings) {
                const Bytes stream = Deflated(data, level, strategy, windowBits, memoryLevel);
                for (const auto& pieces : arrivals) {
                    const Outcome ours = InflateOurs(stream, size, pieces);
                    const std::string what = std::string(kind) + " " + std::to_string(size) + " level " +
                                             std::to_string(level) + " strategy " + std::to_string(strategy) +
                                             " window " + std::to_string(windowBits) + " memory " +
                                             std::to_string(memoryLevel) +
                                             " pieces " + std::to_string(pieces.empty() ? 0 : pieces[0]);
                    ASSERT_TRUE(ours.inflated) << what;
                    EXPECT_TRUE(ours.out == data) << what;
                    EXPECT_EQ(ours.taken, stream.size()) << what;
                }
            }
        }
    }
}

// Deflate data written bit by bit, the first bit lowest, Huffman codes
// with their first bit first.
class BitWriter {
public:
    void Put(std::uint32_t value, unsigned bits)
    {
        for (unsigned i = 0; i < bits; ++i)
            PutBit((value >> i) & 1);
    }
    void PutCode(std::uint32_t code, unsigned bits)
    {
        for (unsigned i = bits; i-- > 0;)
            PutBit((code >> i) & 1);
    }
    void Align() { used_ = 0; }
    void PutByte(std::uint8_t byte) { bytes_.push_back(byte); }
    const Bytes& bytes() const { return bytes_; }

private:
    void PutBit(std::uint32_t bit)
    {
        if (used_ == 0)
            bytes_.push_back(0);
        bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | bit << used_);
        used_ = (used_ + 1) % 8;
    }
    Bytes bytes_;
    unsigned used_ = 0;
};

// The canonical codes of the lengths, as deflate assigns them.
std::vector<std::uint32_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths)
{
    std::uint32_t perLength[16] = {};
    for (const std::uint8_t length : lengths)
        ++perLength[length];
    perLength[0] = 0;
    std::uint32_t next[16] = {};
    for (unsigned length = 1, code = 0; length < 16; ++length) {
        code = (code + perLength[length - 1]) << 1;
        next[length] = code;
    }
    std::vector<std::uint32_t> codes(lengths.size());
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
        if (lengths[symbol])
            codes[symbol] = next[lengths[symbol]]++;
    return codes;
}

void PutFixedLitlen(BitWriter& bits, unsigned symbol)
{
    if (symbol < 144)
        bits.PutCode(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.PutCode(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.PutCode(symbol - 256, 7);
    else
        bits.PutCode(0xC0 + symbol - 280, 8);
}

constexpr unsigned kLengthsOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A dynamic block's header: the counts as given, the code-length code's
// lengths, and then the code-length symbols (with their extra bits) as
// given, each written with that code.
struct LengthSymbol {
    unsigned symbol;
    std::uint32_t extra = 0;
    unsigned extraBits = 0;
};

void PutDynamicHeader(BitWriter& bits, bool last, unsigned litlenCount, unsigned distCount,
                      const std::vector<std::uint8_t>& lengthsLengths, const std::vector<LengthSymbol>& symbols)
{
    bits.Put(last, 1);
    bits.Put(2, 2);
    bits.Put(litlenCount - 257, 5);
    bits.Put(distCount - 1, 5);
    bits.Put(19 - 4, 4);
    for (const unsigned symbol : kLengthsOrder)
        bits.Put(lengthsLengths[symbol], 3);
    const std::vector<std::uint32_t> codes = CanonicalCodes(lengthsLengths);
    for (const LengthSymbol& s : symbols) {
        bits.PutCode(codes[s.symbol], lengthsLengths[s.symbol]);
        bits.Put(s.extra, s.extraBits);
    }
}

// Code lengths 0 to 15 four bits each, 16 to 18 none: a complete code.
const std::vector<std::uint8_t> kPlainLengthsCode = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0};

std::vector<LengthSymbol> Plainly(const std::vector<std::uint8_t>& lengths)
{
    std::vector<LengthSymbol> symbols;
    for (const std::uint8_t length : lengths)
        symbols.push_back({length});
    return symbols;
}

// A dynamic block of literal a (and the end) and the given distance code,
// then the symbols given as litlen and distance codes.
struct Code {
    bool distance;
    unsigned symbol;
};

Bytes DynamicBlock(const std::vector<std::uint8_t>& litlen, const std::vector<std::uint8_t>& dist,
                   const std::vector<Code>& codes)
{
    std::vector<std::uint8_t> all = litlen;
    all.insert(all.end(), dist.begin(), dist.end());
    BitWriter bits;
    PutDynamicHeader(bits, true, static_cast<unsigned>(litlen.size()), static_cast<unsigned>(dist.size()),
                     kPlainLengthsCode, Plainly(all));
    const std::vector<std::uint32_t> litlenCodes = CanonicalCodes(litlen);
    const std::vector<std::uint32_t> distCodes = CanonicalCodes(dist);
    for (const Code& code : codes) {
        if (code.distance && code.symbol >= dist.size())
            bits.PutCode(1, 1);  // the code a one-bit distance code leaves unused
        else if (code.distance)
            bits.PutCode(distCodes[code.symbol], dist[code.symbol]);
        else
            bits.PutCode(litlenCodes[code.symbol], litlen[code.symbol]);
    }
    return bits.bytes();
}

// Litlen lengths for 'a', 'b', the end and length 3 (257): a complete
// code of two bits each.
std::vector<std::uint8_t> FourCodes(unsigned count = 258)
{
    std::vector<std::uint8_t> lengths(count, 0);
    lengths['a'] = 2;
    lengths['b'] = 2;
    lengths[256] = 2;
    lengths[257] = 2;
    return lengths;
}

struct Crafted {
    const char* name;
    Bytes stream;
    std::size_t outBytes;
};

// A final fixed block of the codes, litlen codes and distance codes of
// five bits, then its end.
Bytes FixedBlock(const std::vector<Code>& codes)
{
    BitWriter bits;
    bits.Put(1, 1);
    bits.Put(1, 2);
    for (const Code& code : codes) {
        if (code.distance)
            bits.PutCode(code.symbol, 5);
        else
            PutFixedLitlen(bits, code.symbol);
    }
    PutFixedLitlen(bits, 256);
    return bits.bytes();
}

std::vector<Code> Literals(const std::vector<unsigned>& symbols)
{
    std::vector<Code> codes;
    for (const unsigned symbol : symbols)
        codes.push_back({false, symbol});
    return codes;
}

Bytes StoredBlock(std::uint16_t length, std::uint16_t complement, std::size_t dataBytes, bool last = true)
{
    BitWriter bits;
    bits.Put(last, 1);
    bits.Put(0, 2);
    bits.Align();
    const unsigned length32 = length;
    const unsigned complement32 = complement;
    for (const unsigned byte : {length32 & 0xFF, length32 >> 8, complement32 & 0xFF, complement32 >> 8})
        bits.PutByte(static_cast<std::uint8_t>(byte));
    Bytes bytes = bits.bytes();
    bytes.insert(bytes.end(), dataBytes, 'x');
    return bytes;
}

std::vector<Crafted> RefusedStreams()
{
    std::vector<Crafted> streams;
    BitWriter reserved;
    reserved.Put(1, 1);
    reserved.Put(3, 2);
    streams.push_back({"reserved block type", reserved.bytes(), 0});
    streams.push_back({"stored lengths that disagree", StoredBlock(4, 0xFFFA, 4), 4});
    streams.push_back({"stored block cut short", StoredBlock(4, 0xFFFB, 3), 4});
    streams.push_back({"no final block", StoredBlock(2, 0xFFFD, 2, false), 2});
    // Each fault after or before a thousand literals, where the codes are
    // read by different loops, in a stream that would fill the output if
    // the fault were taken for a code.
    for (const bool early : {true, false}) {
        const auto around = [early](std::vector<Code> fault) {
            std::vector<Code> codes(1000, Code{false, 'b'});
            codes.insert(early ? codes.begin() : codes.end(), fault.begin(), fault.end());
            return codes;
        };
        streams.push_back({"fixed length code 286 (as 258 from 1 back)",
                           FixedBlock(around({{false, 'a'}, {false, 286}, {true, 0}})), 1000 + 259});
        streams.push_back({"fixed distance code 30 (as 1 back)",
                           FixedBlock(around({{false, 'a'}, {false, 257}, {true, 30}})), 1000 + 4});
        // Two back from the second byte: early only (later it is no fault).
        streams.push_back({"copy from before the start",
                           FixedBlock(early ? around({{false, 'a'}, {false, 257}, {true, 1}})
                                            : std::vector<Code>{{false, 'a'}, {false, 257}, {true, 1}}),
                           early ? std::size_t{1000 + 4} : std::size_t{4}});
        std::vector<Code> unused = around({{false, 'a'}, {false, 257}, {true, 1}});
        unused.push_back({false, 256});
        streams.push_back({"the unused half of a one-bit distance code", DynamicBlock(FourCodes(), {1}, unused),
                           1000 + 4});
    }
    streams.push_back({"more than the output holds", FixedBlock(Literals({'a', 'b'})), 1});
    streams.push_back({"less than the output holds", FixedBlock(Literals({'a', 'b'})), 3});
    const std::vector<Code> ab = {{false, 'a'}, {false, 'b'}, {false, 256}};
    streams.push_back({"287 litlen codes", DynamicBlock(FourCodes(287), {1}, ab), 2});
    std::vector<std::uint8_t> distances(31, 0);
    distances[0] = distances[1] = 1;
    streams.push_back({"31 distance codes", DynamicBlock(FourCodes(), distances, ab), 2});
    {
        std::vector<std::uint8_t> overfull = kPlainLengthsCode;
        overfull[16] = 4;
        BitWriter bits;
        PutDynamicHeader(bits, true, 258, 1, overfull, {});
        streams.push_back({"overfull code-length code", bits.bytes(), 1});
    }
    {
        std::vector<std::uint8_t> incomplete = kPlainLengthsCode;
        incomplete[15] = 0;
        BitWriter bits;
        PutDynamicHeader(bits, true, 258, 1, incomplete, Plainly(std::vector<std::uint8_t>(259, 0)));
        streams.push_back({"incomplete code-length code", bits.bytes(), 1});
    }
    {
        std::vector<std::uint8_t> withRepeat = kPlainLengthsCode;
        withRepeat[15] = 0;
        withRepeat[16] = 4;
        BitWriter first;
        PutDynamicHeader(first, true, 258, 1, withRepeat, {{16, 0, 2}});
        streams.push_back({"repeat of no length", first.bytes(), 1});
        std::vector<LengthSymbol> past = Plainly(std::vector<std::uint8_t>(257, 2));
        past.push_back({16, 3, 2});
        BitWriter beyond;
        PutDynamicHeader(beyond, true, 258, 1, withRepeat, past);
        streams.push_back({"repeat past the last length", beyond.bytes(), 1});
    }
    {
        std::vector<std::uint8_t> noEnd = FourCodes();
        noEnd[256] = 0;
        noEnd['c'] = 2;
        streams.push_back({"no end of block", DynamicBlock(noEnd, {1}, {}), 1});
        std::vector<std::uint8_t> overfull = FourCodes();
        overfull['c'] = 2;
        streams.push_back({"overfull litlen code", DynamicBlock(overfull, {1}, {}), 1});
        std::vector<std::uint8_t> incomplete = FourCodes();
        incomplete['b'] = 0;
        streams.push_back({"incomplete litlen code", DynamicBlock(incomplete, {1}, {{false, 'a'}, {false, 256}}), 1});
    }
    return streams;
}

TEST(InflaterTest, RefusesWhatZlibRefuses)
{
    for (const Crafted& c : RefusedStreams()) {
        EXPECT_FALSE(ZlibInflates(c.stream, c.outBytes)) << c.name << ": the case must be one zlib refuses";
        for (const std::vector<std::size_t>& pieces : {std::vector<std::size_t>{}, std::vector<std::size_t>{1}})
            EXPECT_FALSE(InflateOurs(c.stream, c.outBytes, pieces).inflated) << c.name;
    }
}

TEST(InflaterTest, TakesTheSparseDistanceCodesZlibTakes)
{
    const Crafted taken[] = {
        {"no distance code at all", DynamicBlock(FourCodes(), {0}, {{false, 'a'}, {false, 'b'}, {false, 256}}), 2},
        {"one distance code of one bit",
         DynamicBlock(FourCodes(), {1}, {{false, 'a'}, {false, 257}, {true, 0}, {false, 256}}), 4},
        {"a fixed block with literals of each code length and a copy",
         FixedBlock({{false, 0}, {false, 143}, {false, 144}, {false, 255}, {false, 'z'}, {false, 257}, {true, 0}}), 8},
    };
    for (const Crafted& c : taken) {
        Bytes expected;
        ASSERT_TRUE(ZlibInflates(c.stream, c.outBytes, &expected)) << c.name;
        const Outcome ours = InflateOurs(c.stream, c.outBytes);
        EXPECT_TRUE(ours.inflated) << c.name;
        EXPECT_TRUE(ours.out == expected) << c.name;
    }
}

// A block whose header ends in a long run of zero lengths and whose
// first code is 15 bits long, after a block of a and b literals (8 and 9
// bits) that puts it at every bit of the bit buffer's loads; then enough
// literals of one bit that the block is read far from the output's end.
constexpr int kLongBlockTail = 600;

Bytes LongCodeAfterLongHeader(unsigned eights, unsigned nines)
{
    BitWriter bits;
    bits.Put(0, 1);
    bits.Put(1, 2);
    for (unsigned i = 0; i < eights; ++i)
        PutFixedLitlen(bits, 'a');
    for (unsigned i = 0; i < nines; ++i)
        PutFixedLitlen(bits, 200);
    PutFixedLitlen(bits, 256);
    // Litlen lengths 1 to 14 for c to p, 15 for q and the end; no distance.
    std::vector<std::uint8_t> lengths(257 + 30, 0);
    for (unsigned i = 0; i < 14; ++i)
        lengths['c' + i] = static_cast<std::uint8_t>(i + 1);
    lengths['q'] = lengths[256] = 15;
    // The run's symbol takes 7 bits and 7 more for its count.
    std::vector<std::uint8_t> lengthsCode(19, 4);
    lengthsCode[15] = 5;
    lengthsCode[16] = 6;
    lengthsCode[17] = lengthsCode[18] = 7;
    std::vector<LengthSymbol> symbols = {{18, 'c' - 11, 7}};
    for (unsigned i = 0; i < 14; ++i)
        symbols.push_back({i + 1u});
    symbols.push_back({15});
    symbols.push_back({18, 138 - 11, 7});
    for (unsigned at = 'q' + 1 + 138; at < 256; ++at)
        symbols.push_back({0});
    symbols.push_back({15});
    symbols.push_back({18, 30 - 11, 7});
    PutDynamicHeader(bits, true, 257, 30, lengthsCode, symbols);
    const std::vector<std::uint32_t> codes = CanonicalCodes(std::vector<std::uint8_t>(lengths.begin(), lengths.begin() + 257));
    bits.PutCode(codes['q'], 15);
    for (int i = 0; i < kLongBlockTail; ++i)
        bits.PutCode(codes['c'], 1);
    bits.PutCode(codes[256], 15);
    return bits.bytes();
}

TEST(InflaterTest, ReadsTheFirstCodeOfABlockAtEveryBitOfALoad)
{
    for (unsigned eights = 0; eights < 8; ++eights) {
        for (unsigned nines = 0; nines < 8; ++nines) {
            const Bytes stream = LongCodeAfterLongHeader(eights, nines);
            Bytes expected;
            ASSERT_TRUE(ZlibInflates(stream, eights + nines + 1 + kLongBlockTail, &expected)) << eights << " " << nines;
            ASSERT_EQ(expected[eights + nines], 'q');
            const Outcome ours = InflateOurs(stream, expected.size());
            EXPECT_TRUE(ours.inflated && ours.out == expected) << eights << " " << nines;
        }
    }
}

TEST(InflaterTest, TellsTheInputTakenWhereTheOutputReachesTheMark)
{
    // A stored block: its first byte, two lengths, then a byte a byte.
    const Bytes stored = StoredBlock(1000, 0xFFFF ^ 1000, 1000);
    for (const std::uint64_t mark : {1, 500, 1000}) {
        const Outcome ours = InflateOurs(stored, 1000, {13}, mark);
        ASSERT_TRUE(ours.inflated);
        EXPECT_EQ(ours.takenAtMark, 5 + mark);
        EXPECT_EQ(ours.taken, stored.size());
    }
    // Fixed literals of 8 bits after the block's 3: the mark's byte is
    // reached after 3 + 8 * mark bits, of which the part byte is not told.
    const Bytes fixed = FixedBlock(std::vector<Code>(2000, Code{false, 'a'}));
    for (const std::uint64_t mark : {1, 17, 1999}) {
        const Outcome ours = InflateOurs(fixed, 2000, {}, mark);
        ASSERT_TRUE(ours.inflated);
        EXPECT_EQ(ours.takenAtMark, (3 + 8 * mark) / 8) << mark;
    }
}

TEST(InflaterTest, RefusesWhereTheSourceFaultsAndTellsWhatFollowsTheStream)
{
    const Bytes data = Sample("text", 50000);
    Bytes stream = Deflated(data, 6, Z_DEFAULT_STRATEGY);
    for (const std::size_t faultAfter : {std::size_t{0}, stream.size() / 2, stream.size() - 1}) {
        Bytes out(data.size());
        BytesInflateSource source(stream.data(), stream.size(), {1000}, faultAfter);
        UntoldProgress untold;
        Inflater inflater(source, out.data(), out.size());
        EXPECT_FALSE(inflater.Start() && inflater.Inflate(untold, 0)) << faultAfter;
    }
    for (const std::size_t extra : {0, 1, 5}) {
        Bytes longer = stream;
        longer.insert(longer.end(), extra, 0x42);
        Bytes out(data.size());
        BytesInflateSource source(longer.data(), longer.size(), {777});
        UntoldProgress untold;
        Inflater inflater(source, out.data(), out.size());
        ASSERT_TRUE(inflater.Start() && inflater.Inflate(untold, 0));
        std::uint8_t first = 0;
        EXPECT_EQ(inflater.MoreFollows(), extra > 0) << extra;
        EXPECT_EQ(extra > 0, extra > 0 && inflater.TakeBytes(&first, 1) && first == 0x42) << extra;
    }
}

}  // namespace
