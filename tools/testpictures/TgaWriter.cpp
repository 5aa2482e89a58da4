/*
 * Builds TGA files in memory together with the pixels a reader should return. EncodeTga writes
 * header, ID and colour map, then collects the pixels in stored order and, for run-length types,
 * packs them as one sequence, which is why packets can cross rows. The footer goes last because it
 * records where its extension area starts. PutColour and ReadBack describe the same loss of
 * precision, and StoredPosition and Descriptor the same origin, so each pair must change together.
 */
#include "TgaWriter.h"

#include <algorithm>

namespace {

bool IsMapped(TgaType type)
{
    return type == TgaType::Mapped || type == TgaType::RleMapped;
}

bool IsGrey(TgaType type)
{
    return type == TgaType::Grey || type == TgaType::RleGrey;
}

bool IsRle(TgaType type)
{
    // Each run-length type is its plain type plus 8.
    return static_cast<int>(type) >= 9;
}

// A count set in the variant wins, even 0. Otherwise the depth decides, and for mapped types that
// is the depth of a map entry, not of the index.
int AlphaBits(const TgaVariant& v)
{
    if (v.alphaBits >= 0)
        return v.alphaBits;
    if (IsGrey(v.type))
        return v.bits == 16 ? 8 : 0;
    const int bits = IsMapped(v.type) ? v.mapBits : v.bits;
    return bits == 32 ? 8 : bits == 16 ? 1 : 0;
}

std::uint32_t Cut5(std::uint32_t value)
{
    return value >> 3;
}

// Scales 0..31 to 0..255 with rounding: 16 gives (4080 + 15) / 31 = 132, and 31 gives 255.
std::uint32_t Widen5(std::uint32_t bits)
{
    return (bits * 255 + 15) / 31;
}

// A colour stored in bits, and the word it stands for once read back.
void PutColour(Bytes& out, std::uint32_t word, int bits)
{
    switch (bits) {
    case 15:
    case 16: {
        // One bit of alpha, set from 128 up; at 15 bits the top bit stays clear.
        const std::uint32_t alpha = bits == 16 && AlphaOf(word) >= 128 ? 0x8000 : 0;
        PutLe16(out, alpha | Cut5(RedOf(word)) << 10 | Cut5(GreenOf(word)) << 5 | Cut5(BlueOf(word)));
        break;
    }
    case 24:
        out.insert(out.end(), {BlueOf(word), GreenOf(word), RedOf(word)});
        break;
    default:
        out.insert(out.end(), {BlueOf(word), GreenOf(word), RedOf(word), AlphaOf(word)});
        break;
    }
}

// Puts a word through the same cuts as PutColour. With alpha false the pixel comes back opaque,
// whatever alpha the file holds.
std::uint32_t ReadBack(std::uint32_t word, int bits, bool alpha)
{
    switch (bits) {
    case 15:
    case 16: {
        const std::uint32_t a = alpha && bits == 16 ? (AlphaOf(word) >= 128 ? 255 : 0) : 255;
        return Rgba(Widen5(Cut5(RedOf(word))), Widen5(Cut5(GreenOf(word))),
                    Widen5(Cut5(BlueOf(word))), a);
    }
    case 24:
        return word | 0xFF000000u;
    default:
        return alpha ? word : (word | 0xFF000000u);
    }
}

// The stored row order and direction of the origin: pixel i of the stored
// sequence is (x, y) of the picture.
void StoredPosition(const TgaVariant& v, int width, int height, std::size_t i, int& x, int& y)
{
    // In a 4 x 3 picture i = 1 is row 0, column 1: (1, 2) for a bottom-left origin, (2, 0) for a
    // top-right one.
    const int row = static_cast<int>(i / width);
    const int column = static_cast<int>(i % width);
    const bool top = v.origin == TgaOrigin::TopLeft || v.origin == TgaOrigin::TopRight;
    const bool right = v.origin == TgaOrigin::BottomRight || v.origin == TgaOrigin::TopRight;
    y = top ? row : height - 1 - row;
    x = right ? width - 1 - column : column;
}

void PutStoredPixel(Bytes& out, const Image& image, const TgaVariant& v,
                    const std::vector<std::uint32_t>& palette, int x, int y)
{
    const std::uint32_t word = image.At(x, y);
    if (IsMapped(v.type)) {
        // The word must be in the palette, since a missing one would give an index just past its
        // end. Stored indices count from firstIndex, and with one byte per index the sum must stay
        // below 256.
        const std::uint32_t index = static_cast<std::uint32_t>(
            std::find(palette.begin(), palette.end(), word) - palette.begin()) + v.firstIndex;
        if (v.bits == 16)
            PutLe16(out, index);
        else
            out.push_back(static_cast<std::uint8_t>(index));
    } else if (IsGrey(v.type)) {
        // Grey comes from red alone, so the picture's channels should be equal; Expected does the
        // same.
        out.push_back(RedOf(word));
        if (v.bits == 16)
            out.push_back(AlphaOf(word));
    } else {
        PutColour(out, word, v.bits);
    }
}

bool SamePixel(const std::uint8_t* a, const std::uint8_t* b, std::size_t size)
{
    return std::equal(a, a + size, b);
}

// Runs of two or more equal pixels become run packets, the rest raw
// packets; neither stops at a row's end.
Bytes RunLengths(const Bytes& stored, std::size_t pixelBytes)
{
    Bytes out;
    const std::size_t count = stored.size() / pixelBytes;
    const auto pixel = [&](std::size_t i) { return stored.data() + i * pixelBytes; };
    std::size_t i = 0;
    while (i < count) {
        std::size_t run = 1;
        while (i + run < count && run < 128 && SamePixel(pixel(i + run), pixel(i), pixelBytes))
            ++run;
        if (run >= 2) {
            // The top bit marks a run, and the low seven hold the count less one: 128 pixels give
            // 0xFF.
            out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
            out.insert(out.end(), pixel(i), pixel(i) + pixelBytes);
            i += run;
            continue;
        }
        // A raw packet ends before a pixel that equals its successor, leaving both to a run: A B C
        // C becomes raw A B, then a run of C. The last pixel has no successor and is taken as it
        // is.
        std::size_t raw = 1;
        while (i + raw < count && raw < 128 &&
               !(i + raw + 1 < count && SamePixel(pixel(i + raw), pixel(i + raw + 1), pixelBytes)))
            ++raw;
        out.push_back(static_cast<std::uint8_t>(raw - 1));
        out.insert(out.end(), pixel(i), pixel(i) + raw * pixelBytes);
        i += raw;
    }
    return out;
}

void PutFooter(Bytes& out)
{
    // Taken before anything is appended, as the footer needs the offset of the area's first byte.
    const std::uint32_t extensionAt = static_cast<std::uint32_t>(out.size());
    // An extension area of the standard's 495 bytes, its size first; a
    // reader ignores it.
    PutLe16(out, 495);
    // The size field's 2 bytes and these 493 make up the 495.
    out.resize(out.size() + 493, 0x20);
    PutLe32(out, extensionAt);
    PutLe32(out, 0);
    const char signature[] = "TRUEVISION-XFILE.";
    // sizeof counts the closing zero, which belongs to the signature: 4 + 4 + 18 bytes make the 26
    // of the footer.
    out.insert(out.end(), signature, signature + sizeof signature);
}

// The fixed 18 bytes. An empty map clears both the map flag and the entry depth.
Bytes Header(TgaType type, int width, int height, int bits, std::size_t idLength,
             std::size_t mapLength, int firstIndex, int mapBits, std::uint8_t descriptor)
{
    Bytes out;
    out.push_back(static_cast<std::uint8_t>(idLength));
    out.push_back(mapLength > 0 ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(type));
    PutLe16(out, static_cast<std::uint32_t>(firstIndex));
    PutLe16(out, static_cast<std::uint32_t>(mapLength));
    out.push_back(static_cast<std::uint8_t>(mapLength > 0 ? mapBits : 0));
    PutLe16(out, 0);
    PutLe16(out, 0);
    PutLe16(out, static_cast<std::uint32_t>(width));
    PutLe16(out, static_cast<std::uint32_t>(height));
    out.push_back(static_cast<std::uint8_t>(bits));
    out.push_back(descriptor);
    return out;
}

std::uint8_t Descriptor(const TgaVariant& v)
{
    const bool top = v.origin == TgaOrigin::TopLeft || v.origin == TgaOrigin::TopRight;
    const bool right = v.origin == TgaOrigin::BottomRight || v.origin == TgaOrigin::TopRight;
    // Alpha count in the low four bits, then the origin: top right with 8 alpha bits gives 0x38.
    return static_cast<std::uint8_t>((AlphaBits(v) & 0x0F) | (right ? 0x10 : 0) | (top ? 0x20 : 0));
}

Image Expected(const Image& image, const TgaVariant& v)
{
    // Goes by the descriptor's count, not the depth: a 32-bit file declaring 0 alpha bits still
    // stores the fourth byte but is expected opaque.
    const bool alpha = AlphaBits(v) > 0;
    Image expected = image;
    for (std::uint32_t& word : expected.pixels) {
        if (IsGrey(v.type))
            word = Rgba(RedOf(word), RedOf(word), RedOf(word),
                        v.bits == 16 && alpha ? AlphaOf(word) : 255);
        else
            word = ReadBack(word, IsMapped(v.type) ? v.mapBits : v.bits, alpha);
    }
    return expected;
}

}  // namespace

TgaPicture EncodeTga(const Image& image, const TgaVariant& v)
{
    const std::vector<std::uint32_t> palette = IsMapped(v.type) ? ColoursOf(image) : std::vector<std::uint32_t>{};
    TgaPicture out;
    out.bytes = Header(v.type, image.width, image.height, v.bits, v.id.size(), palette.size(),
                       v.firstIndex, v.mapBits, Descriptor(v));
    out.bytes.insert(out.bytes.end(), v.id.begin(), v.id.end());
    for (std::uint32_t word : palette)
        PutColour(out.bytes, word, v.mapBits);
    // Rounds up to whole bytes, so 15 bits take 2.
    const std::size_t pixelBytes = static_cast<std::size_t>(v.bits + 7) / 8;
    const std::size_t count = std::size_t(image.width) * image.height;
    Bytes stored;
    stored.reserve(count * pixelBytes);
    for (std::size_t i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        StoredPosition(v, image.width, image.height, i, x, y);
        PutStoredPixel(stored, image, v, palette, x, y);
    }
    if (IsRle(v.type)) {
        const Bytes packets = RunLengths(stored, pixelBytes);
        out.bytes.insert(out.bytes.end(), packets.begin(), packets.end());
    } else {
        out.bytes.insert(out.bytes.end(), stored.begin(), stored.end());
    }
    if (v.footer)
        PutFooter(out.bytes);
    out.expected = Expected(image, v);
    return out;
}

Bytes EncodeRawTga(TgaType type, int width, int height, int bits, const Bytes& data)
{
    // The descriptor 0x20 means top-left origin and no alpha bits. The data follows unchecked, so
    // its length need not fit the size.
    Bytes out = Header(type, width, height, bits, 0, 0, 0, 0, 0x20);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}
