/// @file
/// Picture decoding from bytes in memory: BMP, JPEG, PNG and TGA into RGBA
/// words, with the reason for every refusal. Needs neither a window system
/// nor SDL; it links against libjpeg and libpng only, or on Windows against
/// the system's codecs (the Windows Imaging Component) for JPEG and PNG.
///
/// Threads: any thread may call these functions, and several threads at
/// once: they keep no state between calls (on Windows each decode joins
/// COM on its own thread for its time).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// A decoded picture: width x height words, top row first, each holding
/// the bytes red, green, blue, alpha in memory order. Alpha is 255 unless
/// the picture was decoded with PictureAlpha::FromFile. Release the pixels
/// with delete[] once they are taken out of the unique_ptr.
/// @since 1.1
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

/// The most memory libpng may take for one chunk. Chunks the reader has
/// no use for are skipped unread, so this bounds only what a file can ask
/// for, above the largest colour profile or text a real file carries.
constexpr unsigned long kMaxPngChunkMemory = 16UL << 20;

/// The formats the readers decode.
/// @since 1.1
enum class PictureFormat {
    Bmp,      ///< A Windows or OS/2 bitmap.
    Jpeg,     ///< A JPEG (JFIF, Adobe) picture.
    Png,      ///< A PNG picture.
    Tga,      ///< A Truevision TGA picture.
    Unknown,  ///< None of these, as far as the bytes tell.
};

/// Which alpha a decoded picture carries.
/// @since 1.2
enum class PictureAlpha {
    Opaque,    ///< 255 in every pixel, whatever the file holds.
    FromFile,  ///< The file's own: PNG alpha and tRNS, TGA alpha bits; 255 where the file has none.
};

/// Why a picture was refused.
/// @since 1.1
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
    NotPng,                 ///< Not a PNG file.
    Png,                    ///< Damaged or unsupported PNG data.
    NotTga,                 ///< Not a TGA file.
    RleRunPastEnd,          ///< RLE packet reaches past the end of the picture.
    UnknownFormat,          ///< Not a picture format the readers know.
};

/// @param fault A fault.
/// @return A short English text for it, without details ("truncated pixel
///         data"); a static string that the caller does not free.
/// @since 1.1
const char* PictureFaultText(PictureFault fault);

/// The outcome of a decode: the fault and its text, which gives details
/// where there are any (the size of a picture too large, libjpeg's and
/// libpng's own messages for JPEG and PNG data; on Windows the same texts
/// where the readers' own checks tell the cause, the fault's own text where
/// only the system's codec refused the data).
/// @since 1.1
struct PictureStatus {
    PictureFault fault = PictureFault::NoFault;  ///< NoFault on success.
    std::string reason;                          ///< The fault's text with its details.

    /// @return True when the picture was decoded.
    /// @since 1.1
    bool Ok() const { return fault == PictureFault::NoFault; }
};

/// The format a name's extension names.
/// @param fileName A file name or path; only its last component counts.
/// @return PictureFormat::Jpeg for ".jpg", ".jpe" and ".jpeg",
///         PictureFormat::Png for ".png", PictureFormat::Tga for ".tga",
///         in any letter case; PictureFormat::Bmp for any other extension
///         and for none.
/// @since 1.1
PictureFormat PictureFormatOfName(const std::string& fileName);

/// The format the data itself shows, for bytes that come without a name.
/// @param data The bytes; may be null when size is 0.
/// @param size How many bytes data holds.
/// @return PictureFormat::Bmp for "BM", PictureFormat::Jpeg for a JPEG start
///         of image marker, PictureFormat::Png for the PNG signature,
///         PictureFormat::Tga for a TGA 2.0 footer at the end;
///         PictureFormat::Unknown for anything else, TGA files without a
///         footer included.
/// @since 1.1
PictureFormat PictureFormatOfBytes(const std::uint8_t* data, std::size_t size);

/// The format the texture loader decodes a file as: the one its bytes show;
/// for bytes that show none (a TGA without a footer, or no picture at all)
/// the one its name gives, whose reader then accepts the file or says why
/// not. So a name never makes a readable picture fail.
/// @param fileName The file's name or path.
/// @param data The file's bytes; may be null when size is 0.
/// @param size How many bytes data holds.
/// @return The format to pass to DecodePicture.
/// @since 1.2
PictureFormat PictureFormatOf(const std::string& fileName, const std::uint8_t* data,
                              std::size_t size);

/// Decodes a picture in memory, bounds-checked against size, with alpha 255
/// in every pixel:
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
/// @param format How to read them (PictureFormatOfBytes, PictureFormatOf or
///        PictureFormatOfName).
/// @param picture Receives the pixels and size on success; untouched on
///        failure.
/// @return The outcome: PictureStatus::Ok(), or the fault and its reason.
/// @since 1.1
PictureStatus DecodePicture(const std::uint8_t* data, std::size_t size, PictureFormat format,
                            Picture& picture);

/// Decodes a picture in memory as the other DecodePicture does, with the
/// alpha asked for.
/// @param data The file's bytes; only read, and not kept.
/// @param size How many bytes data holds.
/// @param format How to read them.
/// @param picture Receives the pixels and size on success; untouched on
///        failure.
/// @param alpha PictureAlpha::FromFile for the file's own alpha where it
///        has one, PictureAlpha::Opaque for 255 in every pixel.
/// @return The outcome: PictureStatus::Ok(), or the fault and its reason.
/// @since 1.2
PictureStatus DecodePicture(const std::uint8_t* data, std::size_t size, PictureFormat format,
                            Picture& picture, PictureAlpha alpha);

/// The size a BMP's or TGA's header gives, read without decoding a pixel,
/// for memory to be made ready while the picture decodes. DecodePicture
/// gives this size when it accepts the file.
/// @param data The file's bytes; only read, and not kept.
/// @param size How many bytes data holds.
/// @param format PictureFormat::Bmp or PictureFormat::Tga.
/// @param width Receives the width on success; untouched on failure.
/// @param height Receives the height on success; untouched on failure.
/// @return True for a header the reader accepts, of at least one pixel and
///         a size within the size policy; false otherwise, and for the
///         other formats (DecodePicture then tells why it refuses a file).
/// @since 1.3
bool ReadPictureSize(const std::uint8_t* data, std::size_t size, PictureFormat format, int& width,
                     int& height);

}  // namespace orvex
#pragma GCC visibility pop
