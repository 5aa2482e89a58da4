// Failed loads: whatever the cause, one message naming the file as passed,
// a null result and the caller's sizes untouched.
#include "ByteOrder.h"
#include "PngWriter.h"
#include "TextureTestSupport.h"
#include "TgaWriter.h"

#include <cstring>
#include <functional>

#include <sys/stat.h>

namespace {

// Keeps the first size bytes of a generated file. The size must lie below the file's length, as
// resize would otherwise pad with zeros rather than cut. The cases pick sizes at the edges of the
// format: a BMP's file header takes 14 bytes, so 13 ends inside it and 14 leaves it whole with
// nothing after it.
Bytes Cut(const char* fileName, std::size_t size)
{
    Bytes bytes = GeneratedBytes(fileName);
    bytes.resize(size);
    return bytes;
}

// Counts from the end, for cuts in data whose total length the case need not know. The number
// missing must not exceed the file's length, or the unsigned subtraction wraps round. With
// kColours, 8 bytes fewer leave half of the last 16-byte row.
Bytes CutBy(const char* fileName, std::size_t missing)
{
    Bytes bytes = GeneratedBytes(fileName);
    bytes.resize(bytes.size() - missing);
    return bytes;
}

// Overwrites four bytes, lowest first, and leaves the length alone, so that one header field is
// wrong and the rest still agrees. Writing 0xF100 at 54 of kMasks, for example, gives a first mask
// with bits 12 to 15 and bit 8 set, and a gap between them.
Bytes Patched32(const char* fileName, std::size_t at, std::uint32_t value)
{
    Bytes bytes = GeneratedBytes(fileName);
    SetLe32(bytes, at, value);
    return bytes;
}

// Changes one byte in place. The case's offset is checked by at(), which throws past the end
// instead of writing outside the buffer. Index 16 put at byte 118 of kPalette is the lowest one
// its 16 colours, 0 to 15, do not cover.
Bytes Patched8(const char* fileName, std::size_t at, std::uint8_t value)
{
    Bytes bytes = GeneratedBytes(fileName);
    bytes.at(at) = value;
    return bytes;
}

// Rewrites the size in a BMP with the 40-byte info header, and leaves the pixel data as small as
// it was. A file with the 12-byte core header would not do, as its sizes are 16-bit fields.
// Negative arguments wrap to their two's complement: -40000 is stored as 0xFFFF63C0, which a
// signed read takes as a top-down height. 0x80000000 is the lowest signed height, whose magnitude,
// 2147483648, no signed 32-bit number holds.
Bytes Sized(const char* fileName, std::uint32_t width, std::uint32_t height)
{
    Bytes bytes = GeneratedBytes(fileName);
    SetLe32(bytes, 18, width);
    SetLe32(bytes, 22, height);
    return bytes;
}

// The baseline frame header's height and width, big-endian after FF C0.
Bytes JpegSized(std::uint16_t width, std::uint16_t height)
{
    Bytes bytes = GeneratedBytes("smooth.jpg");
    // The bound keeps i + 8, the last byte written below, inside the file.
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            // Two length bytes and one of sample precision stand between the marker and the
            // height, hence i + 5; the width follows it. 65000 is 0xFDE8 and is stored as FD E8.
            SetBe16(bytes, i + 5, height);
            SetBe16(bytes, i + 7, width);
            return bytes;
        }
    // Not fatal, since a function that returns a value cannot use ASSERT: the test is marked as
    // failed and goes on with the unchanged picture.
    ADD_FAILURE() << "no baseline frame header";
    return bytes;
}

Bytes Whole(const char* fileName)
{
    return GeneratedBytes(fileName);
}

// 54 is the 14-byte file header plus the 40-byte info header. The offsets the cases patch count
// from the start of the file: 10 for the pixel offset, 14 for the header size, 28 for the bit
// depth, 30 for the compression.
constexpr const char* kQuad = "quad-info40-24.bmp";        // 2 x 2, pixels at 54
constexpr const char* kColours = "colours-info40-24.bmp";  // 5 x 3, rows of 16 bytes
// Palette entries take 4 bytes each: 54 + 16 * 4 = 118. A cut at 54 leaves no palette and one at
// 100 ends inside it.
constexpr const char* kPalette = "sixteen-8-partial.bmp";  // 16 colours at 54, pixels at 118
// 54 + 5 * 4 = 74. The stream begins with a count and then an index, so 74 + 1 is the first
// palette index, and 5 is the first value past the palette.
constexpr const char* kRle = "rle8-escapes.bmp";           // 5 colours, data at 74
// Three masks of 4 bytes follow the info header, at 54, 58 and 62; a cut at 60 therefore ends
// inside the second.
constexpr const char* kMasks = "colours-16-565-info40.bmp";
constexpr const char* kPng = "png-rgba-8.png";             // 5 x 3, IHDR then IDAT
// The 8-byte signature, then the chunk's length and type of 4 bytes each: IHDR's data begins at
// 16. Its ninth to thirteenth bytes are depth, colour type, compression, filter and interlace, so
// + 12 is the interlace byte.
constexpr std::size_t kPngIhdrData = 8 + 8;
// IHDR's 13 bytes of data and 4 of CRC, then the next chunk's length and type: 16 + 13 + 4 + 8 =
// 41. This holds only while no other chunk stands between IHDR and the first IDAT.
constexpr std::size_t kPngIdatData = kPngIhdrData + 13 + 4 + 8;  // the first IDAT's data
constexpr const char* kTga = "tga-24-bottom-left.tga";     // 5 x 3, pixels at 18
// Entries of 3 bytes put the first pixel's index at 18 + 16 * 3 = 66.
constexpr const char* kTgaMapped = "tga-mapped-8-map24.tga";  // 16 entries at 18
constexpr const char* kTgaRle = "tga-rle-24.tga";
// The packets begin at 18 + 16 * 4 = 82 with a packet header, so the first index is one byte
// further on.
constexpr const char* kTgaRleMapped = "tga-rle-mapped.tga";   // 16 entries of 4 bytes

// The terminating zero is left out. The first two letters of "not a picture" are the 0x6e 0x6f
// that the JPEG reason quotes.
Bytes Text(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

// A 2 x 2 RGBA picture with the given stream as its pixels.
Bytes WithIdat(const Bytes& stream)
{
    // Each row is a filter byte and 2 pixels of 4 bytes, so a full stream unpacks to 2 * (1 + 2 *
    // 4) = 18 bytes. The case with a short stream gives 9, a single row.
    return PngFile({PngChunk("IHDR", PngHeaderData(2, 2, 8, PngColour::Rgba)),
                    PngChunk("IDAT", stream), PngChunk("IEND", {})});
}

// The first IDAT chunk's CRC spoiled: its data, read in full, is right.
Bytes WrongIdatCrc(Bytes png)
{
    // Walks the chunks from behind the signature. 12 bytes are the length, type and CRC of a chunk
    // without data, the least that must remain for the reads below to stay inside the file.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = std::size_t(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) {
            // The last of the four CRC bytes, which follow the type and the data. One flipped bit
            // is enough for a mismatch, and the compressed stream itself stays intact.
            png.at(at + 8 + length + 3) ^= 0x01;
            break;
        }
        // IHDR, with 13 bytes of data, leads from 8 to 8 + 12 + 13 = 33, where the next chunk's
        // length stands.
        at += 12 + length;
    }
    return png;
}

// The stream with its Adler-32 check, the last four bytes, spoiled.
Bytes WrongAdler(Bytes stream)
{
    // This has to happen before the stream is put into its chunk. The chunk's CRC then covers the
    // spoiled byte and matches, and the fault shows only in the check at the end of unpacking. The
    // stream must not be empty.
    stream.back() ^= 0x01;
    return stream;
}

using Maker = std::function<void(const char* fileName)>;

// Makers of what lies under the texture's name; an empty one leaves nothing.
Maker File(std::function<Bytes()> content)
{
    // The content is captured by value and made only when the test runs, not while the cases are
    // being registered. A failed ASSERT leaves just this lambda; the test has to look for it
    // itself.
    return [content](const char* fileName) { ASSERT_TRUE(WriteBytes(fileName, content())); };
}

// A folder has a name that exists and can even be opened for reading on Linux, so its refusal has
// to come from the file's type and not from a failed open.
Maker Folder()
{
    return [](const char* fileName) { ASSERT_EQ(mkdir(fileName, 0700), 0); };
}

// A pipe nobody writes to blocks a plain open or read forever; the test's
// time-out catches such a hang.
Maker Pipe()
{
    return [](const char* fileName) { ASSERT_EQ(mkfifo(fileName, 0600), 0); };
}

// One failed load: what is put in place, under which name, and the cause expected in the log.
struct FailureCase {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* label;
    const char* reason;  // the cause the log line names
    // Relative to the scratch folder. The ending matters: the same text gives the JPEG reader's
    // reason as t.jpg and the PNG reader's as t.png.
    const char* fileName;
    // Left empty where the file is to be missing.
    Maker make;
};

// googletest finds this through the argument's namespace and prints the label in failure messages
// instead of the object's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.label;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test beside the one the scratch folder's fixture already has.
class FailureTest : public ScratchFolderTest,
                    public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, ShowsTheMessageAndReturnsNull)
{
    const FailureCase& c = GetParam();
    // Calling an empty std::function throws, so a missing file's case skips this step.
    if (c.make) {
        // Stops here when the file could not be made; otherwise the load might fail for another
        // cause and blur the result.
        ASSERT_NO_FATAL_FAILURE(c.make(c.fileName));
    }

    const LoadResult result = LoadRecorded(c.fileName);

    EXPECT_EQ(result.pixels, nullptr);
    // The message is the same for every cause, even where the file exists; the cause itself goes
    // to the log alone. Comparing whole vectors also fails on a second message or on none.
    const std::vector<std::string> message = {"Brak pliku tekstury " + std::string(c.fileName)};
    EXPECT_EQ(result.messages, message);
    // Some cases fail late, such as a cut in the last row, when the header has already given a
    // valid size. Even then the caller's variables must keep the values they had before the call.
    EXPECT_EQ(result.width, kUntouchedWidth);
    EXPECT_EQ(result.height, kUntouchedHeight);
    // Exactly one line, with the reason word for word: a change to a reader's wording needs the
    // same change in the cases below.
    const std::vector<std::string> log = {"orvex: cannot load " + std::string(c.fileName) + ": " +
                                          c.reason};
    EXPECT_EQ(result.logLines, log);
}

// Gives names such as Files/FailureTest.ShowsTheMessageAndReturnsNull/CutInPalette, by which a
// single case can be run.
std::string CaseName(const ::testing::TestParamInfo<FailureCase>& info)
{
    return info.param.label;
}

// The size cases bracket the limit: 16384 x 16384 passes the size check and fails for its missing
// pixels, while 65000 x 5000, about 325 million pixels against 268 million, is already too large.
// In TgaRlePacketPastEnd, 0x84 has the run bit set and a count of 4 + 1 = 5 pixels, one more than
// the 2 x 2 picture holds. TgaCutInImageId announces an ID of 200 bytes that the small file cannot
// contain. Several cases differ from a valid file in one field only, so that no other check can
// refuse it first.
INSTANTIATE_TEST_SUITE_P(
    Files, FailureTest,
    ::testing::Values(
        FailureCase{"Missing", "no such file", "tekstura1.bmp", {}},
        FailureCase{"MissingWithPolishName", "no such file", "żółta tekstura.bmp", {}},
        FailureCase{"Empty", "not a BMP file", "t.bmp", File([] { return Bytes{}; })},
        FailureCase{"CutInFileHeader", "truncated header", "t.bmp",
                    File([] { return Cut(kQuad, 13); })},
        FailureCase{"CutAfterFileHeader", "truncated header", "t.bmp",
                    File([] { return Cut(kQuad, 14); })},
        FailureCase{"CutAfterHeaderSize", "truncated header", "t.bmp",
                    File([] { return Cut(kQuad, 18); })},
        FailureCase{"CutInInfoHeader", "truncated header", "t.bmp",
                    File([] { return Cut(kQuad, 53); })},
        FailureCase{"CutInCoreHeader", "truncated header", "t.bmp",
                    File([] { return Cut("quad-core12-24.bmp", 20); })},
        FailureCase{"CutBeforePalette", "truncated palette", "t.bmp",
                    File([] { return Cut(kPalette, 54); })},
        FailureCase{"CutInPalette", "truncated palette", "t.bmp",
                    File([] { return Cut(kPalette, 100); })},
        FailureCase{"CutInBitFields", "truncated colour masks", "t.bmp",
                    File([] { return Cut(kMasks, 60); })},
        FailureCase{"CutAtPixels", "truncated pixel data", "t.bmp",
                    File([] { return Cut(kPalette, 118); })},
        FailureCase{"CutInLastRow", "truncated pixel data", "t.bmp",
                    File([] { return CutBy(kColours, 8); })},
        FailureCase{"CutInRleData", "RLE stream ends before the end of the bitmap", "t.bmp",
                    File([] { return CutBy(kRle, 2); })},
        FailureCase{"CutInRleDelta", "RLE stream ends before the end of the bitmap", "t.bmp",
                    File([] { return Cut(kRle, 74 + 15); })},
        FailureCase{"PixelOffsetPastEnd", "pixel data offset past the end of the file", "t.bmp",
                    File([] { return Patched32(kQuad, 10, std::uint32_t(Whole(kQuad).size() + 1)); })},
        FailureCase{"PaletteIndexJustPastPalette", "palette index beyond the palette", "t.bmp",
                    File([] { return Patched8(kPalette, 118, 16); })},
        FailureCase{"RlePaletteIndexJustPastPalette", "palette index beyond the palette", "t.bmp",
                    File([] { return Patched8(kRle, 74 + 1, 5); })},
        FailureCase{"RleDeltaLeavesPicture", "RLE delta moves outside the picture", "t.bmp",
                    File([] { return Patched8(kRle, 74 + 15, 9); })},
        FailureCase{"HugeWithTinyFile", "picture too large (40000 × 40000)", "t.bmp",
                    File([] { return Sized(kQuad, 40000, 40000); })},
        FailureCase{"LargeWithoutItsPixels", "truncated pixel data", "t.bmp",
                    File([] { return Sized(kQuad, 16384, 16384); })},
        FailureCase{"HugeRle", "picture too large (30000 × 30000)", "t.bmp",
                    File([] { return Sized(kRle, 30000, 30000); })},
        FailureCase{"HugeTopDown", "picture too large (40000 × 40000)", "t.bmp",
                    File([] { return Sized(kQuad, 40000, -40000); })},
        FailureCase{"NegativeWidth", "negative width", "t.bmp",
                    File([] { return Sized(kQuad, -2, 2); })},
        FailureCase{"LowestHeight", "picture too large (2 × 2147483648)", "t.bmp",
                    File([] { return Sized(kQuad, 2, 0x80000000u); })},
        FailureCase{"JpegCompression", "unsupported bit depth or compression", "t.bmp",
                    File([] { return Patched32(kQuad, 30, 4); })},
        FailureCase{"PngCompression", "unsupported bit depth or compression", "t.bmp",
                    File([] { return Patched32(kQuad, 30, 5); })},
        FailureCase{"UnknownCompression", "unsupported bit depth or compression", "t.bmp",
                    File([] { return Patched32(kQuad, 30, 7); })},
        FailureCase{"BitFieldsOn24Bits", "unsupported bit depth or compression", "t.bmp",
                    File([] { return Patched32(kQuad, 30, 3); })},
        FailureCase{"Rle8On24Bits", "unsupported bit depth or compression", "t.bmp",
                    File([] { return Patched32(kQuad, 30, 1); })},
        FailureCase{"TwoBitsPerPixel", "unsupported bit depth or compression", "t.bmp",
                    File([] { return Patched8(kPalette, 28, 2); })},
        FailureCase{"ZeroBitsPerPixel", "unsupported bit depth or compression", "t.bmp",
                    File([] { return Patched8(kQuad, 28, 0); })},
        FailureCase{"UnknownHeaderSize", "unsupported BMP header size", "t.bmp",
                    File([] { return Patched32(kQuad, 14, 100); })},
        FailureCase{"BitmapArraySignature", "not a BMP file", "t.bmp",
                    File([] { return Patched8(kQuad, 1, 'A'); })},
        FailureCase{"BitFieldWithGap", "colour mask is not one run of bits", "t.bmp",
                    File([] { return Patched32(kMasks, 54, 0xF100); })},
        FailureCase{"TextUnderJpegName", "Not a JPEG file: starts with 0x6e 0x6f", "t.jpg",
                    File([] { return Text("not a picture"); })},
        FailureCase{"TgaWithoutFooterUnderBmpName", "not a BMP file", "t.bmp",
                    File([] { return Whole(kTga); })},
        FailureCase{"EmptyJpeg", "Empty input file", "t.jpg", File([] { return Bytes{}; })},
        FailureCase{"JpegCutInHeader", "Premature end of JPEG file", "t.jpg",
                    File([] { return Cut("smooth.jpg", 100); })},
        FailureCase{"JpegCutInScan", "Premature end of JPEG file", "t.jpg",
                    File([] { return CutBy("smooth.jpg", 60); })},
        FailureCase{"ProgressiveJpegCut", "Premature end of JPEG file", "t.jpeg",
                    File([] { return CutBy("smooth-progressive.jpeg", 60); })},
        FailureCase{"HugeJpeg", "picture too large (65000 × 65000)", "t.jpg",
                    File([] { return JpegSized(65000, 65000); })},
        FailureCase{"WideJpeg", "picture too large (65000 × 5000)", "t.jpg",
                    File([] { return JpegSized(65000, 5000); })},
        FailureCase{"TallJpeg", "picture too large (5000 × 65000)", "t.jpg",
                    File([] { return JpegSized(5000, 65000); })},
        FailureCase{"TextUnderPngName", "not a PNG file", "t.png",
                    File([] { return Text("not a picture"); })},
        FailureCase{"PngCutInSignature", "not a PNG file", "t.png", File([] { return Cut(kPng, 7); })},
        FailureCase{"PngCutInHeader", "truncated header", "t.png", File([] { return Cut(kPng, 20); })},
        FailureCase{"PngWithoutHeaderChunk", "the PNG file does not begin with its IHDR chunk", "t.png",
                    File([] { return PngFile({PngChunk("IDAT", Zlib({0, 0, 0, 0, 0}))}); })},
        FailureCase{"PngHeaderCrcMismatch", "IHDR: CRC error", "t.png",
                    File([] { return Patched8(kPng, kPngIhdrData + 12, 1); })},
        FailureCase{"PngPixelCrcMismatch", "IDAT: CRC error", "t.png",
                    File([] { return WrongIdatCrc(Whole(kPng)); })},
        FailureCase{"PngCutInPixels", "the PNG file ends too early", "t.png",
                    File([] { return Cut(kPng, kPngIdatData + 4); })},
        FailureCase{"PngAdlerMismatch", "IDAT: incorrect data check", "t.png",
                    File([] { return WithIdat(WrongAdler(Zlib(Bytes(2 * (1 + 2 * 4), 1)))); })},
        FailureCase{"PngStreamTooShort", "Not enough image data", "t.png",
                    File([] { return WithIdat(Zlib(Bytes(1 + 2 * 4, 1))); })},
        FailureCase{"PngZeroWidth", "Invalid IHDR data (Image width is zero in IHDR)", "t.png",
                    File([] { return PngFile({PngChunk("IHDR", PngHeaderData(0, 2, 8, PngColour::Rgba))}); })},
        FailureCase{"PngUnknownColourType", "Invalid IHDR data (Invalid color type in IHDR)", "t.png",
                    File([] { return PngFile({PngChunk("IHDR", PngHeaderData(2, 2, 8, PngColour(5)))}); })},
        FailureCase{"HugePng", "picture too large (65535 × 65535)", "t.png",
                    File([] { return PngFile({PngChunk("IHDR", PngHeaderData(65535, 65535, 8, PngColour::Grey))}); })},
        FailureCase{"TextUnderTgaName", "not a TGA file", "t.tga",
                    File([] { return Text("this is not a picture, only a text"); })},
        FailureCase{"TgaCutInHeader", "truncated header", "t.tga", File([] { return Cut(kTga, 17); })},
        FailureCase{"TgaCutInImageId", "truncated header", "t.tga",
                    File([] { return Patched8(kTga, 0, 200); })},
        FailureCase{"TgaCutInColourMap", "truncated palette", "t.tga",
                    File([] { return Cut(kTgaMapped, 18 + 10); })},
        FailureCase{"TgaCutInPixels", "truncated pixel data", "t.tga", File([] { return CutBy(kTga, 1); })},
        FailureCase{"TgaRleCut", "truncated pixel data", "t.tga", File([] { return CutBy(kTgaRle, 1); })},
        FailureCase{"TgaIndexPastColourMap", "palette index beyond the palette", "t.tga",
                    File([] { return Patched8(kTgaMapped, 18 + 16 * 3, 16); })},
        FailureCase{"TgaRleIndexPastColourMap", "palette index beyond the palette", "t.tga",
                    File([] { return Patched8(kTgaRleMapped, 18 + 16 * 4 + 1, 200); })},
        FailureCase{"TgaRlePacketPastEnd", "RLE packet reaches past the end of the picture", "t.tga",
                    File([] { return EncodeRawTga(TgaType::RleDirect, 2, 2, 24, {0x84, 1, 2, 3}); })},
        FailureCase{"TgaMappedWithoutColourMap", "unsupported bit depth or compression", "t.tga",
                    File([] { return Patched8(kTgaMapped, 1, 0); })},
        FailureCase{"TgaNoImageData", "unsupported bit depth or compression", "t.tga",
                    File([] { return Patched8(kTga, 2, 0); })},
        FailureCase{"TgaTwelveBits", "unsupported bit depth or compression", "t.tga",
                    File([] { return Patched8(kTga, 16, 12); })},
        FailureCase{"TgaUnknownImageType", "not a TGA file", "t.tga", File([] { return Patched8(kTga, 2, 7); })},
        FailureCase{"TgaColourMapTypeTwo", "not a TGA file", "t.tga", File([] { return Patched8(kTga, 1, 2); })},
        FailureCase{"FolderUnderTheName", "not a regular file", "tekstura2.bmp", Folder()},
        FailureCase{"NamedPipeUnderTheName", "not a regular file", "tekstura3.jpg", Pipe()}),
    CaseName);

}  // namespace
