// Answers questions about binary PPM pictures (as xshot writes them):
//   ppm_probe pixel FILE X Y     the colour "R G B" at the pixel, (0, 0) top left
//   ppm_probe colourful FILE     how many pixels are strongly coloured (not grey)
//   ppm_probe differ FILE FILE   how many pixels differ between two pictures
//   ppm_probe near FILE R G B    how many pixels lie within 24 levels of the colour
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

int Usage()
{
    std::fprintf(stderr, "usage: ppm_probe pixel FILE X Y | colourful FILE | differ FILE FILE | near FILE R G B\n");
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
    if (question == "near" && argc == 6) {
        const int colour[3] = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
        long count = 0;
        for (std::size_t i = 0; i < a.rgb.size(); i += 3)
            count += std::abs(a.rgb[i] - colour[0]) <= 24 && std::abs(a.rgb[i + 1] - colour[1]) <= 24 &&
                     std::abs(a.rgb[i + 2] - colour[2]) <= 24;
        std::printf("%ld\n", count);
        return 0;
    }
    return Usage();
}
