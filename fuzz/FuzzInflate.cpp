// libFuzzer target: our inflater held to zlib. An input's first byte
// picks what the rest is: deflate data as it is, which ours may inflate
// only where zlib inflates it to the same bytes from the same input, and
// refuses wherever zlib refuses it; or data that zlib deflates with the
// settings the next byte gives, which ours must inflate back. Either way
// the input arrives in pieces of the sizes the input gives.
#include "BytesInflateSource.h"
#include "Inflater.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace orvex;

namespace {

constexpr std::size_t kMostOut = 1 << 20;

struct Ours {
    bool inflated;
    std::vector<std::uint8_t> out;
    std::uint64_t taken;
};

Ours InflateOurs(const std::uint8_t* data, std::size_t size, std::size_t outBytes, std::size_t piece)
{
    Ours ours{false, std::vector<std::uint8_t>(outBytes), 0};
    BytesInflateSource source(data, size, {piece});
    UntoldProgress untold;
    Inflater inflater(source, ours.out.data(), outBytes);
    ours.inflated = inflater.Start() && inflater.Inflate(untold, outBytes / 2);
    ours.taken = inflater.Taken();
    return ours;
}

// zlib on the raw data: what it inflates up to its final block's end, or
// nothing for a stream it refuses or that ends early.
bool ZlibInflates(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out, std::size_t& taken)
{
    out.assign(kMostOut, 0);
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int code = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    taken = z.total_in;
    inflateEnd(&z);
    return code == Z_STREAM_END;
}

void HoldToZlib(const std::uint8_t* data, std::size_t size, std::size_t piece)
{
    std::vector<std::uint8_t> expected;
    std::size_t taken = 0;
    const bool zlib = ZlibInflates(data, size, expected, taken);
    // Into what zlib made, and into a byte less and a byte more.
    for (const std::size_t outBytes : {expected.size(), expected.size() + 1, expected.size() - 1}) {
        if (outBytes > kMostOut)
            continue;
        const Ours ours = InflateOurs(data, size, outBytes, piece);
        if (ours.inflated && (!zlib || outBytes != expected.size() || ours.out != expected || ours.taken != taken))
            std::abort();
    }
}

void RoundTrip(const std::uint8_t* data, std::size_t size, std::uint8_t settings, std::size_t piece)
{
    const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
    z_stream z{};
    deflateInit2(&z, settings % 10, Z_DEFLATED, -(9 + (settings / 10) % 7), 1 + settings % 9,
                 strategies[(settings / 3) % 5]);
    std::vector<std::uint8_t> stream(deflateBound(&z, static_cast<uLong>(size)) + 64);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = stream.data();
    z.avail_out = static_cast<uInt>(stream.size());
    deflate(&z, Z_FINISH);
    stream.resize(z.total_out);
    deflateEnd(&z);
    const Ours ours = InflateOurs(stream.data(), stream.size(), size, piece);
    if (!ours.inflated || !std::equal(ours.out.begin(), ours.out.end(), data) || ours.taken != stream.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || size - 3 > kMostOut)
        return 0;
    const std::size_t piece = data[1] < 128 ? SIZE_MAX : 1 + data[1] % 64;
    if (data[0] % 2 == 0)
        HoldToZlib(data + 3, size - 3, piece);
    else
        RoundTrip(data + 3, size - 3, data[2], piece);
    return 0;
}
