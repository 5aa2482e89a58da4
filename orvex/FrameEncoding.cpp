/*
 * Picks a picture format from a path's extension and encodes a frame into memory in that format.
 * stb hands its output to Append piece by piece, while JPEG takes its own encoder; both routes
 * fill the caller's vector, and no file is touched here.
 */
#include "FrameEncoding.h"

#include "JpegFrame.h"


// stb writes PNG, BMP and TGA; its JPEG writer shifts negative values,
// which is undefined, so JPEG goes through libjpeg. The encoders' functions
// stay private to this file, so that a program
// linking its own copy of stb meets no second definition.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace orvex {

namespace {

constexpr int kJpegQuality = 95;

std::string LowerExtension(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "shots.png/frame" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && slash > dot))
        return {};
    // The dot is kept, so "Frame.PNG" gives ".png". Only the letters A to Z are lowered, whatever
    // the locale.
    std::string extension = path.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

// Adds to the end because stb may call it many times for one picture. Bytes already in the vector
// stay in front, so the caller should pass an empty one.
void Append(void* context, void* data, int size)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

FrameFormat FrameFormatOfPath(const std::string& path)
{
    const std::string extension = LowerExtension(path);
    if (extension == ".png")
        return FrameFormat::Png;
    if (extension == ".bmp")
        return FrameFormat::Bmp;
    if (extension == ".tga")
        return FrameFormat::Tga;
    if (extension == ".jpg" || extension == ".jpeg" || extension == ".jpe")
        return FrameFormat::Jpeg;
    return FrameFormat::Unknown;
}

const char* FrameFormatName(FrameFormat format)
{
    switch (format) {
    case FrameFormat::Png: return "PNG";
    case FrameFormat::Bmp: return "BMP";
    case FrameFormat::Tga: return "TGA";
    case FrameFormat::Jpeg: return "JPEG";
    case FrameFormat::Unknown: break;
    }
    return "an unknown format";
}

bool EncodeFrame(const FrameImage& image, FrameFormat format, std::vector<unsigned char>& bytes)
{
    // Widened before multiplying, so that a large picture does not overflow int. A 2 x 2 picture
    // needs exactly 12 bytes; the encoders get a bare pointer and would read past a shorter
    // buffer.
    const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 3;
    if (image.width <= 0 || image.height <= 0 || image.rgb.size() != expected)
        return false;
    const int w = image.width;
    const int h = image.height;
    const void* rgb = image.rgb.data();
    switch (format) {
    // The last argument is the distance between rows in bytes: three a pixel, with no padding.
    case FrameFormat::Png: return stbi_write_png_to_func(Append, &bytes, w, h, 3, rgb, w * 3) != 0;
    case FrameFormat::Bmp: return stbi_write_bmp_to_func(Append, &bytes, w, h, 3, rgb) != 0;
    case FrameFormat::Tga: return stbi_write_tga_to_func(Append, &bytes, w, h, 3, rgb) != 0;
    case FrameFormat::Jpeg: return EncodeJpegFrame(image, kJpegQuality, bytes);
    case FrameFormat::Unknown: break;
    }
    return false;
}

}  // namespace orvex
