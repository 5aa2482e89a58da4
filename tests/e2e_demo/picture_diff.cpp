// Prints the largest difference of one channel between two pictures of the
// same size (any format stb_image reads), and the number of pixels that
// differ by more than the allowance; exits 0 when none does, 1 otherwise,
// 2 when a picture cannot be read or the sizes differ.
//   picture_diff A B ALLOWANCE
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> rgb{nullptr, stbi_image_free};
};

bool Read(const char* path, Picture& picture)
{
    int channels = 0;
    picture.rgb.reset(stbi_load(path, &picture.width, &picture.height, &channels, 3));
    if (!picture.rgb)
        std::fprintf(stderr, "picture_diff: %s: %s\n", path, stbi_failure_reason());
    return picture.rgb != nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture_diff A B ALLOWANCE\n");
        return 2;
    }
    Picture a;
    Picture b;
    if (!Read(argv[1], a) || !Read(argv[2], b))
        return 2;
    if (a.width != b.width || a.height != b.height) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
        return 2;
    }
    const int allowance = std::atoi(argv[3]);
    int largest = 0;
    long beyond = 0;
    const long pixels = static_cast<long>(a.width) * a.height;
    for (long p = 0; p < pixels; ++p) {
        int pixelLargest = 0;
        for (int c = 0; c < 3; ++c)
            pixelLargest = std::max(pixelLargest, std::abs(int(a.rgb.get()[p * 3 + c]) - int(b.rgb.get()[p * 3 + c])));
        largest = std::max(largest, pixelLargest);
        beyond += pixelLargest > allowance ? 1 : 0;
    }
    std::printf("largest difference %d, %ld pixels beyond %d\n", largest, beyond, allowance);
    return beyond == 0 ? 0 : 1;
}
