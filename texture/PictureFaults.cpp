/*
 * Turns a fault code into the status a reader returns. The fixed text comes from one switch, and
 * both Refused overloads pair a fault with a text, the fixed one or one the caller built.
 * CheckPictureSize applies the size policy and on refusal adds the claimed size to the text.
 */
#include "PictureFaults.h"

namespace orvex {

const char* PictureFaultText(PictureFault fault)
{
    // There is no default label, so a compiler that checks enum switches can point out a fault
    // added without a text. A value outside the enum falls through to the last return.
    switch (fault) {
    case PictureFault::NoFault: return "no fault";
    case PictureFault::NotBmp: return "not a BMP file";
    case PictureFault::TruncatedHeader: return "truncated header";
    case PictureFault::UnsupportedHeader: return "unsupported BMP header size";
    case PictureFault::UnsupportedEncoding: return "unsupported bit depth or compression";
    case PictureFault::NegativeWidth: return "negative width";
    case PictureFault::TruncatedMasks: return "truncated colour masks";
    case PictureFault::TruncatedPalette: return "truncated palette";
    case PictureFault::PixelOffsetPastEnd: return "pixel data offset past the end of the file";
    case PictureFault::TruncatedPixels: return "truncated pixel data";
    case PictureFault::BadBitFields: return "colour mask is not one run of bits";
    case PictureFault::PaletteIndexOutOfRange: return "palette index beyond the palette";
    case PictureFault::RleEndsEarly: return "RLE stream ends before the end of the bitmap";
    case PictureFault::RleDeltaOutside: return "RLE delta moves outside the picture";
    case PictureFault::TooLarge: return "picture too large";
    case PictureFault::Jpeg: return "damaged or unsupported JPEG data";
    case PictureFault::OutOfMemory: return "out of memory";
    case PictureFault::TooManyScans: return "too many scans in a JPEG";
    case PictureFault::NotPng: return "not a PNG file";
    case PictureFault::Png: return "damaged or unsupported PNG data";
    case PictureFault::NotTga: return "not a TGA file";
    case PictureFault::RleRunPastEnd: return "RLE packet reaches past the end of the picture";
    case PictureFault::UnknownFormat: return "not a picture format the loader reads";
    }
    return "unknown fault";
}

PictureStatus Refused(PictureFault fault)
{
    return {fault, PictureFaultText(fault)};
}

PictureStatus Refused(PictureFault fault, std::string reason)
{
    return {fault, std::move(reason)};
}

std::string TooLargeText(std::int64_t width, std::int64_t height)
{
    // For 70000 and 10 this gives "picture too large (70000 × 10)".
    return std::string(PictureFaultText(PictureFault::TooLarge)) + " (" + std::to_string(width) +
           " × " + std::to_string(height) + ")";
}

PictureStatus CheckPictureSize(std::int64_t width, std::int64_t height)
{
    // At the longest side, 65535 x 4096 is 268431360 pixels and passes, while 65535 x 4097 exceeds
    // the 268435456 allowed. A side of 0 passes too, so a caller that needs at least one pixel
    // must check that itself.
    if (IsWithinSizePolicy(width, height))
        return {};
    return Refused(PictureFault::TooLarge, TooLargeText(width, height));
}

}  // namespace orvex
