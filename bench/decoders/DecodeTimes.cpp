// Times the readers' JPEG decoding on files and keeps the decoded pixels,
// so that two builds (libjpeg-turbo here, WIC under wine) can be set side
// by side on the very same files by bench/wine-decoders.sh:
//   orvex_decode_times decode OUT_FOLDER FILE...  prints "DECODE name ms" (the
//                                                 median) and writes OUT_FOLDER/name.rgba
//   orvex_decode_times compare A.rgba B.rgba      prints the largest and the mean
//                                                 channel difference
#include "PictureReaders.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr int kRuns = 7;

std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One decode in milliseconds; the picture is kept in picture.
double TimedDecode(const std::vector<std::uint8_t>& bytes, Picture& picture)
{
    const auto start = std::chrono::steady_clock::now();
    const PictureStatus status =
        DecodePicture(bytes.data(), bytes.size(), PictureFormat::Jpeg, picture);
    const auto end = std::chrono::steady_clock::now();
    if (!status.Ok()) {
        std::fprintf(stderr, "decode failed: %s\n", status.reason.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The first run warms the caches and the codec's set-up; the median of the
// others is the figure.
int Decode(const std::string& outFolder, const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        const std::vector<std::uint8_t> bytes = ReadFile(file);
        Picture picture;
        TimedDecode(bytes, picture);
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run)
            times.push_back(TimedDecode(bytes, picture));
        std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
        std::printf("DECODE\t%s\t%.1f\n", BaseName(file).c_str(), times[kRuns / 2]);
        std::ofstream out(outFolder + "/" + BaseName(file) + ".rgba", std::ios::binary);
        out.write(reinterpret_cast<const char*>(picture.pixels.get()),
                  std::streamsize(picture.width) * picture.height * 4);
    }
    return 0;
}

// Alpha is left out: both give 255.
int Compare(const std::string& a, const std::string& b)
{
    const std::vector<std::uint8_t> first = ReadFile(a);
    const std::vector<std::uint8_t> second = ReadFile(b);
    if (first.empty() || first.size() != second.size()) {
        std::fprintf(stderr, "%s and %s differ in size\n", a.c_str(), b.c_str());
        return 1;
    }
    int largest = 0;
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (i % 4 != 3) {
            const int difference = std::abs(int(first[i]) - int(second[i]));
            largest = std::max(largest, difference);
            sum += difference;
        }
    std::printf("%d\t%.3f\n", largest, sum / (double(first.size()) / 4 * 3));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "decode")
        return Decode(args[1], {args.begin() + 2, args.end()});
    if (args.size() == 3 && args[0] == "compare")
        return Compare(args[1], args[2]);
    std::fprintf(stderr, "usage: %s decode OUT_FOLDER FILE... | compare A.rgba B.rgba\n", argv[0]);
    return 2;
}
