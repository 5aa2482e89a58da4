// Answers questions about binary PPM pictures (as xshot writes them):
//   ppm_probe pixel FILE X Y     the colour "R G B" at the pixel, (0, 0) top left
//   ppm_probe colourful FILE     how many pixels are strongly coloured (not grey)
//   ppm_probe differ FILE FILE   how many pixels differ between two pictures
//   ppm_probe lit FILE           "PIXELS CENTRE_X CENTRE_Y" of what is not background
//   ppm_probe crop FILE X Y W H OUT   writes the rectangle to the PPM file OUT
//   ppm_probe near FILE R G B [X Y W H]
//                                how many pixels (of the rectangle) lie within 24
//                                levels of the colour
//   ppm_probe mean FILE X Y W H [R G B]
//                                the mean brightness of the rectangle's pixels, 0 to
//                                255; those near the colour left out
//   ppm_probe centroid FILE R G B X Y W H
//                                the mean x of the rectangle's pixels that are not
//                                near the colour, -1 when there are none
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

// A rectangle of the picture, cut to it.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Area Whole(const Picture& p) { return {0, 0, p.width, p.height}; }

Area AreaOf(const Picture& p, char** xywh)
{
    const int x = std::atoi(xywh[0]);
    const int y = std::atoi(xywh[1]);
    return {std::max(x, 0), std::max(y, 0), std::min(x + std::atoi(xywh[2]), p.width),
            std::min(y + std::atoi(xywh[3]), p.height)};
}

bool Near(const unsigned char* p, const int colour[3])
{
    return std::abs(p[0] - colour[0]) <= 24 && std::abs(p[1] - colour[1]) <= 24 && std::abs(p[2] - colour[2]) <= 24;
}

bool Read(const char* path, Picture& picture)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    if (!(in >> magic >> picture.width >> picture.height >> maxValue) || magic != "P6" || maxValue != 255)
        return false;
    in.get();
    picture.rgb.resize(std::size_t(picture.width) * picture.height * 3);
    return bool(in.read(reinterpret_cast<char*>(picture.rgb.data()), std::streamsize(picture.rgb.size())));
}

// Textures are coloured; the lit white cube, the fog and the black
// background are grey.
bool Colourful(const unsigned char* p)
{
    const int high = std::max({p[0], p[1], p[2]});
    const int low = std::min({p[0], p[1], p[2]});
    return high - low > 60;
}

bool Write(const char* path, const Picture& picture)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()), std::streamsize(picture.rgb.size()));
    return bool(out);
}

// Dark enough to be the black background, antialiased edges included.
bool Lit(const unsigned char* p) { return p[0] > 40 || p[1] > 40 || p[2] > 40; }

int Usage()
{
    std::fprintf(stderr, "usage: ppm_probe pixel FILE X Y | colourful FILE | differ FILE FILE | lit FILE |"
                         " crop FILE X Y W H OUT | near FILE R G B [X Y W H] | mean FILE X Y W H [R G B] |"
                         " centroid FILE R G B X Y W H\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string question = argv[1];
    Picture a;
    if (!Read(argv[2], a)) {
        std::fprintf(stderr, "ppm_probe: cannot read %s\n", argv[2]);
        return 1;
    }
    if (question == "pixel" && argc == 5) {
        const int x = std::atoi(argv[3]);
        const int y = std::atoi(argv[4]);
        if (x < 0 || y < 0 || x >= a.width || y >= a.height)
            return 1;
        const unsigned char* p = a.At(x, y);
        std::printf("%d %d %d\n", p[0], p[1], p[2]);
        return 0;
    }
    if (question == "colourful" && argc == 3) {
        long count = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                count += Colourful(a.At(x, y));
        std::printf("%ld\n", count);
        return 0;
    }
    if (question == "differ" && argc == 4) {
        Picture b;
        if (!Read(argv[3], b) || b.width != a.width || b.height != a.height) {
            std::printf("%d\n", a.width * a.height);
            return 0;
        }
        long count = 0;
        for (std::size_t i = 0; i < a.rgb.size(); i += 3)
            count += std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0;
        std::printf("%ld\n", count);
        return 0;
    }
    if (question == "lit" && argc == 3) {
        long count = 0;
        double sumX = 0, sumY = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (Lit(a.At(x, y))) {
                    ++count;
                    sumX += x;
                    sumY += y;
                }
        std::printf("%ld %.0f %.0f\n", count, count ? sumX / count : 0.0, count ? sumY / count : 0.0);
        return 0;
    }
    if (question == "crop" && argc == 8) {
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > a.width - w || y > a.height - h)
            return 1;
        Picture part{w, h, std::vector<unsigned char>(std::size_t(w) * h * 3)};
        for (int row = 0; row < h; ++row)
            std::memcpy(&part.rgb[std::size_t(row) * w * 3], a.At(x, y + row), std::size_t(w) * 3);
        return Write(argv[7], part) ? 0 : 1;
    }
    if (question == "near" && (argc == 6 || argc == 10)) {
        const int colour[3] = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
        const Area area = argc == 10 ? AreaOf(a, argv + 6) : Whole(a);
        long count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += Near(a.At(x, y), colour);
        std::printf("%ld\n", count);
        return 0;
    }
    if (question == "mean" && (argc == 7 || argc == 10)) {
        const Area area = AreaOf(a, argv + 3);
        const bool leaveOut = argc == 10;
        const int colour[3] = {leaveOut ? std::atoi(argv[7]) : 0, leaveOut ? std::atoi(argv[8]) : 0,
                               leaveOut ? std::atoi(argv[9]) : 0};
        double sum = 0;
        long count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const unsigned char* p = a.At(x, y);
                if (leaveOut && Near(p, colour))
                    continue;
                sum += (p[0] + p[1] + p[2]) / 3.0;
                ++count;
            }
        std::printf("%.0f\n", count ? sum / count : 0.0);
        return 0;
    }
    if (question == "centroid" && argc == 10) {
        const int colour[3] = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
        const Area area = AreaOf(a, argv + 6);
        double sum = 0;
        long count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (!Near(a.At(x, y), colour)) {
                    sum += x;
                    ++count;
                }
        std::printf("%.0f\n", count ? sum / count : -1.0);
        return 0;
    }
    return Usage();
}
