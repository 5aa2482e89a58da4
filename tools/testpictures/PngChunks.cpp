/*
 * Builds PNG files from their parts: a zlib stream is made from bytes, cut into IDAT chunks,
 * framed with length and CRC, and joined behind the signature. PngFile takes the chunks as they
 * come and checks neither their order nor their contents, so the caller puts IHDR first and IEND
 * last. The functions share no state and pass everything on as byte vectors.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <algorithm>

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

Bytes PngChunk(const char* type, const Bytes& data)
{
    Bytes chunk;
    PutBe32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, hence the skip of 4 bytes. Empty
    // data, as in IEND, gives a chunk of 12 bytes.
    const uLong crc = crc32(crc32(0, nullptr, 0), chunk.data() + 4, static_cast<uInt>(data.size() + 4));
    PutBe32(chunk, static_cast<std::uint32_t>(crc));
    return chunk;
}

Bytes PngHeaderData(std::uint32_t width, std::uint32_t height, int bits, PngColour colour,
                    bool interlaced)
{
    Bytes data;
    PutBe32(data, width);
    PutBe32(data, height);
    data.push_back(static_cast<std::uint8_t>(bits));
    data.push_back(static_cast<std::uint8_t>(colour));
    // Compression and filter method; PNG defines only 0 for each.
    data.push_back(0);
    data.push_back(0);
    data.push_back(interlaced ? 1 : 0);
    return data;
}

Bytes PngFile(const std::vector<Bytes>& chunks)
{
    Bytes file(kSignature, kSignature + sizeof kSignature);
    for (const Bytes& chunk : chunks)
        file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

// chunkBytes must be above 0, or the loop would not advance. Ten bytes cut by 4 give chunks of 4,
// 4 and 2; an empty stream gives none.
std::vector<Bytes> IdatChunks(const Bytes& stream, std::size_t chunkBytes)
{
    std::vector<Bytes> chunks;
    for (std::size_t at = 0; at < stream.size(); at += chunkBytes) {
        const std::size_t end = std::min(stream.size(), at + chunkBytes);
        chunks.push_back(PngChunk("IDAT", Bytes(stream.begin() + at, stream.begin() + end)));
    }
    return chunks;
}

Bytes ZlibZeros(std::uint64_t count)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    static const Bytes zeros(1 << 20, 0);
    Bytes out;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const std::uint64_t piece = std::min<std::uint64_t>(count, zeros.size());
        count -= piece;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        // The piece that brings count to 0 also finishes the stream, so a count of 0 still makes
        // one pass and yields a valid empty stream.
        const int flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return out;
}

Bytes Zlib(const Bytes& bytes)
{
    // size goes in as the capacity, the worst case for this length, and comes back as the bytes
    // really written.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    Bytes out(size);
    compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

Bytes ZlibReachingBeforeItsStart(const Bytes& bytes)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // Has to come before the first deflate call. The data then matches the dictionary from its
    // first byte on.
    deflateSetDictionary(&stream, bytes.data(), static_cast<uInt>(bytes.size()));
    Bytes out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 4);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // The header's two bytes in the place of the last two of the
    // dictionary's Adler-32 that followed them: without the dictionary's
    // flag, their check bits made anew.
    const std::uint8_t method = out[0];
    std::uint8_t flags = out[1] & 0xC0;
    // The two header bytes, read as one big-endian number, must be a multiple of 31: 0x78C0 leaves
    // 5, so 26 is added and the flags become 0xDA.
    flags = static_cast<std::uint8_t>(flags + (31 - (method * 256 + flags) % 31) % 31);
    // Header and dictionary checksum take 6 bytes; dropping 4 leaves two to overwrite with the new
    // header.
    Bytes reaching(out.begin() + 4, out.end());
    reaching[0] = method;
    reaching[1] = flags;
    return reaching;
}
