/// @file
/// Picture decoding from bytes in memory: BMP and JPEG into RGBA words,
/// with the reason for every refusal. Needs neither a window system nor
/// SDL; it links against libjpeg only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// A decoded picture: width x height words, top row first, each holding
/// the bytes red, green, blue, 255 in memory order. Release the pixels
/// with delete[] once they are taken out of the unique_ptr.
struct Picture {
    std::unique_ptr<std::uint32_t[]> pixels;  ///< width x height RGBA words, top row first.
    int width = 0;                            ///< Pixels per row.
    int height = 0;                           ///< Rows.
};

// The size policy, the same for every format, checked from the header
// before anything is allocated: a few bytes of RLE or arithmetic-coded
// data can claim a picture of any size.

/// The longest side of a picture, in pixels.
constexpr std::int64_t kMaxPictureSide = 65535;
/// The most pixels of a picture in all: 1 GiB as RGBA.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;

/// The working memory libjpeg may take beside the picture itself; a
/// progressive file of a huge picture asks for its whole coefficient
/// array up front.
constexpr long kMaxJpegWorkingMemory = 512L << 20;

/// The formats the readers decode.
enum class PictureFormat {
    Bmp,   ///< A Windows or OS/2 bitmap.
    Jpeg,  ///< A JPEG (JFIF, Adobe) picture.
};

/// Why a picture was refused.
enum class PictureFault {
    NoFault,                ///< Decoded: no fault.
    NotBmp,                 ///< Not a BMP file.
    TruncatedHeader,        ///< Truncated header.
    UnsupportedHeader,      ///< Unsupported BMP header size.
    UnsupportedEncoding,    ///< Unsupported bit depth or compression.
    NegativeWidth,          ///< Negative width.
    TruncatedMasks,         ///< Truncated colour masks.
    TruncatedPalette,       ///< Truncated palette.
    PixelOffsetPastEnd,     ///< Pixel data offset past the end of the file.
    TruncatedPixels,        ///< Truncated pixel data.
    BadBitFields,           ///< Colour mask is not one run of bits.
    PaletteIndexOutOfRange, ///< Palette index beyond the palette.
    RleEndsEarly,           ///< RLE stream ends before the end of the bitmap.
    RleDeltaOutside,        ///< RLE delta moves outside the picture.
    TooLarge,               ///< Picture too large.
    Jpeg,                   ///< Damaged or unsupported JPEG data.
    OutOfMemory,            ///< Out of memory.
    TooManyScans,           ///< Too many scans in a JPEG.
};

/// @param fault A fault.
/// @return A short English text for it, without details ("truncated pixel
///         data"); a static string that the caller does not free.
const char* PictureFaultText(PictureFault fault);

/// The outcome of a decode: the fault and its text, which gives details
/// where there are any (the size of a picture too large, libjpeg's own
/// message for JPEG data).
struct PictureStatus {
    PictureFault fault = PictureFault::NoFault;  ///< NoFault on success.
    std::string reason;                          ///< The fault's text with its details.

    /// @return True when the picture was decoded.
    bool Ok() const { return fault == PictureFault::NoFault; }
};

/// The format the texture loader picks by name.
/// @param fileName A file name or path.
/// @return PictureFormat::Jpeg for a name ending in ".jpg", ".jpe" or
///         ".jpeg" (byte for byte, in the last path component),
///         PictureFormat::Bmp for any other.
PictureFormat PictureFormatOfName(const std::string& fileName);

/// The format by the data's first bytes, for bytes that come without a name.
/// @param data The bytes; may be null when size is 0.
/// @param size How many bytes data holds.
/// @return PictureFormat::Jpeg when they begin with a JPEG start of image
///         marker, PictureFormat::Bmp otherwise.
PictureFormat PictureFormatOfBytes(const std::uint8_t* data, std::size_t size);

/// Decodes a picture in memory, bounds-checked against size:
///
/// @code
/// Picture picture;
/// const PictureStatus status =
///     DecodePicture(bytes, size, PictureFormatOfBytes(bytes, size), picture);
/// if (!status.Ok())
///     std::fprintf(stderr, "refused: %s\n", status.reason.c_str());
/// @endcode
///
/// @param data The file's bytes; only read, and not kept.
/// @param size How many bytes data holds.
/// @param format How to read them (PictureFormatOfBytes or
///        PictureFormatOfName).
/// @param picture Receives the pixels and size on success; untouched on
///        failure.
/// @return The outcome: PictureStatus::Ok(), or the fault and its reason.
PictureStatus DecodePicture(const std::uint8_t* data, std::size_t size, PictureFormat format,
                            Picture& picture);

}  // namespace orvex
#pragma GCC visibility pop
