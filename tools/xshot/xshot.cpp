// Saves what an X window (or the whole screen) shows as a binary PPM file,
// easy to compare:
//   xshot [-w WINDOW_ID] OUT.ppm
// Used by the end-to-end tests, which watch the demo from outside; a form
// in a program of one's own saves its frames itself (TOrvex::SaveFrame).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool WritePpm(const char* path, int width, int height, const std::vector<unsigned char>& rgb)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool ok = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0 &&
                    std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    return std::fclose(file) == 0 && ok;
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
        std::fprintf(stderr, "usage: xshot [-w WINDOW_ID] OUT.ppm\n");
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
    const bool written = WritePpm(argv[arg], image->width, image->height, rgb);
    XDestroyImage(image);
    XCloseDisplay(display);
    return written ? 0 : 1;
}
