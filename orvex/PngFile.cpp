#include "PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// The encoder's functions stay private to this file, so that a program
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

void Append(void* context, void* data, int size)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

bool Encode(const FrameImage& image, std::vector<unsigned char>& png)
{
    const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 3;
    if (image.width <= 0 || image.height <= 0 || image.rgb.size() != expected)
        return false;
    return stbi_write_png_to_func(Append, &png, image.width, image.height, 3, image.rgb.data(), image.width * 3) != 0;
}

std::string FileFailure(const std::string& path)
{
    return "Nie udało się zapisać pliku " + path + ": " + std::strerror(errno);
}

// The whole file or a failure: a short write or a failed close (a full
// disk shows there) is no success.
bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& reason)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        reason = FileFailure(path);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        reason = FileFailure(path);
    return written && closed;
}

}  // namespace

bool WritePngFile(const std::string& path, const FrameImage& image, std::string& reason)
{
    std::vector<unsigned char> png;
    if (!Encode(image, png)) {
        reason = "Nie udało się zakodować obrazu PNG";
        return false;
    }
    return WriteFile(path, png, reason);
}

}  // namespace orvex
