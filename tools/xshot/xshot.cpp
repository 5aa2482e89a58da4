// Saves what an X window (or the whole screen) shows as a PNG file, or as
// a binary PPM file when the name ends in ".ppm" (easy to compare):
//   xshot [-w WINDOW_ID] OUT.png|OUT.ppm
// Used by the end-to-end tests and the README's screenshot.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void PutBig32(std::vector<unsigned char>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void PutChunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data)
{
    PutBig32(png, static_cast<std::uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutBig32(png, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

std::vector<unsigned char> Deflated(const std::vector<unsigned char>& raw)
{
    uLongf size = compressBound(raw.size());
    std::vector<unsigned char> z(size);
    if (compress2(z.data(), &size, raw.data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    z.resize(size);
    return z;
}

bool WritePng(const char* path, int width, int height, const std::vector<unsigned char>& rgb)
{
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = rgb.begin() + static_cast<long>(3 * static_cast<std::size_t>(width) * y);
        raw.insert(raw.end(), row, row + 3 * width);
    }
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    const std::vector<unsigned char> deflated = Deflated(raw);
    if (deflated.empty())
        return false;
    PutChunk(png, "IDAT", deflated);
    PutChunk(png, "IEND", {});
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && ok;
}

bool WritePpm(const char* path, int width, int height, const std::vector<unsigned char>& rgb)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool ok = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0 &&
                    std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    return std::fclose(file) == 0 && ok;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Window window = 0;
    int arg = 1;
    if (argc == 4 && std::strcmp(argv[1], "-w") == 0) {
        window = std::strtoul(argv[2], nullptr, 0);
        arg = 3;
    }
    if (arg != argc - 1) {
        std::fprintf(stderr, "usage: xshot [-w WINDOW_ID] OUT.png|OUT.ppm\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xshot: no display\n");
        return 1;
    }
    if (!window)
        window = DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "xshot: no such window\n");
        return 1;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "xshot: cannot read the window\n");
        return 1;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(3 * static_cast<std::size_t>(image->width) * image->height);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(static_cast<unsigned char>((pixel & image->red_mask) >> 16));
            rgb.push_back(static_cast<unsigned char>((pixel & image->green_mask) >> 8));
            rgb.push_back(static_cast<unsigned char>(pixel & image->blue_mask));
        }
    const bool written = EndsWith(argv[arg], ".ppm") ? WritePpm(argv[arg], image->width, image->height, rgb)
                                                     : WritePng(argv[arg], image->width, image->height, rgb);
    XDestroyImage(image);
    XCloseDisplay(display);
    return written ? 0 : 1;
}
