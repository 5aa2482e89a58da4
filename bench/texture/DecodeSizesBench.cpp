// Decoding time at every size from 1024 x 1024 to 16384 x 16384, for every
// format, with the loader's treatment of the picture's buffer beside the
// same decode into plain 4 KiB pages that the decoder faults in as it
// writes (PlainPages). Each figure is the median of 9 runs, the spread of
// the runs printed beside it: a treatment must be steady (the slowest run
// at most 1.5 times the fastest) as well as fast. Times are CPU time of the
// process, the kernel's page faults included, so that the load of other
// programs on the machine moves them less than it moves wall time.
//
// Every picture here is fresh, as a program's first load of a picture
// gets it: glibc's threshold for mapping large blocks is pinned, so that a
// freed buffer goes back to the system instead of serving the next one
// from pages already faulted in. A memcpy into such a buffer, made as a
// picture's is, stands beside a memcpy into a warm one for each size.
//
// One size at a time, and each buffer is freed before the next is made:
// at 16384 x 16384 a picture alone is 1 GiB.
#include "BenchRow.h"
#include "BmpWriter.h"
#include "Image.h"
#include "JpegWriter.h"
#include "Picture.h"
#include "PictureReaders.h"
#include "PlainPages.h"
#include "PngWriter.h"
#include "TgaWriter.h"

#include <malloc.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr int kRuns = 9;
constexpr int kSizes[] = {1024, 2048, 4096, 8192, 16384};
// Below the smallest picture measured, above every small block the
// decoders make.
constexpr int kMappedBlock = 1 << 20;

double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <typename Work>
double MillisecondsOf(Work work)
{
    const double start = CpuMilliseconds();
    work();
    return CpuMilliseconds() - start;
}

Bytes Bmp24(const Image& image)
{
    BmpVariant variant;
    variant.bits = 24;
    return EncodeBmp(image, variant);
}

Bytes Tga24(const Image& image)
{
    TgaVariant variant;
    variant.type = TgaType::Direct;
    variant.bits = 24;
    return EncodeTga(image, variant).bytes;
}

Bytes Jpeg(const Image& image)
{
    return EncodeJpeg(image, JpegKind::Baseline, 90);
}

struct Format {
    const char* name;
    Bytes (*encode)(const Image&);
    PictureFormat format;
};

const Format kFormats[] = {
    {"BMP 24-bit", Bmp24, PictureFormat::Bmp},
    {"TGA 24-bit", Tga24, PictureFormat::Tga},
    {"JPEG", Jpeg, PictureFormat::Jpeg},
    {"PNG RGBA", EncodeRgbaPng, PictureFormat::Png},
};

std::string SizeText(int size)
{
    return std::to_string(size) + "x" + std::to_string(size);
}

void DecodeOrExit(const Bytes& bytes, PictureFormat format, const char* name)
{
    Picture picture;
    const PictureStatus status = DecodePicture(bytes.data(), bytes.size(), format, picture);
    if (!status.Ok()) {
        std::fprintf(stderr, "bench_decode_sizes: %s refused: %s\n", name, status.reason.c_str());
        std::exit(1);
    }
}

struct Sides {
    std::vector<double> ours;
    std::vector<double> plain;
};

// The two sides take turns, each run's first side alternating, after one
// run of each that sets up the decoder and is not counted.
template <typename Work>
Sides MeasureInTurn(Work work)
{
    const auto plainWork = [&work] {
        const PlainPages plain;
        work();
    };
    work();
    plainWork();
    Sides sides;
    for (int run = 0; run < kRuns; ++run) {
        if (run % 2 == 0) {
            sides.ours.push_back(MillisecondsOf(work));
            sides.plain.push_back(MillisecondsOf(plainWork));
        } else {
            sides.plain.push_back(MillisecondsOf(plainWork));
            sides.ours.push_back(MillisecondsOf(work));
        }
    }
    return sides;
}

void PrintSidesRow(const std::string& name, const Sides& sides)
{
    PrintBenchRow((name + " (aim <= 1, each side's runs within x1.5)").c_str(), Median(sides.ours),
                  "the same decode into plain 4 KiB pages", Median(sides.plain), "ms",
                  "ours " + RangeText(sides.ours) + ", plain " + RangeText(sides.plain));
}

void MeasureFormat(const Format& format, const Image& image, int size)
{
    const std::string name = std::string(format.name) + " " + SizeText(size);
    const Bytes bytes = format.encode(image);
    PrintSidesRow(name + " decode, median of " + std::to_string(kRuns),
                  MeasureInTurn([&] { DecodeOrExit(bytes, format.format, name.c_str()); }));
}

void CopyIntoPictureBuffer(const std::uint32_t* source, std::size_t words)
{
    const std::unique_ptr<std::uint32_t[]> copy(NewPixels(words));
    if (!copy)
        std::exit(1);
    std::memcpy(copy.get(), source, words * sizeof(std::uint32_t));
    // The copy must happen although nothing reads it.
    asm volatile("" : : "r"(copy.get()) : "memory");
}

// The least any loader that returns a new picture can cost, in the buffer
// a picture gets, beside the same copy into a buffer already faulted in.
void MeasureCopy(int size)
{
    const std::size_t words = std::size_t(size) * size;
    const std::vector<std::uint32_t> source(words, 0xFF5A3C1Eu);
    std::vector<double> fresh;
    std::vector<double> warm;
    CopyIntoPictureBuffer(source.data(), words);
    {
        std::vector<std::uint32_t> target(words, 0);
        for (int run = 0; run < kRuns; ++run) {
            fresh.push_back(MillisecondsOf([&] { CopyIntoPictureBuffer(source.data(), words); }));
            warm.push_back(MillisecondsOf([&] {
                std::memcpy(target.data(), source.data(), words * sizeof(std::uint32_t));
                asm volatile("" : : "r"(target.data()) : "memory");
            }));
        }
    }
    PrintBenchRow(("memcpy " + SizeText(size) + " into a fresh picture buffer, median of " +
                   std::to_string(kRuns) + " (aim >= 1: it faults its pages)")
                      .c_str(),
                  Median(fresh), "the same memcpy into a warm buffer", Median(warm), "ms",
                  "fresh " + RangeText(fresh) + ", warm " + RangeText(warm));
}

void MeasureSize(int size)
{
    MeasureCopy(size);
    const Image image = LargeImage(size);
    for (const Format& format : kFormats)
        MeasureFormat(format, image, size);
}

}  // namespace

int main(int argc, char** argv)
{
    // A size on the command line measures that size alone.
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    mallopt(M_MMAP_THRESHOLD, kMappedBlock);
    for (const int size : kSizes)
        if (only == 0 || only == size)
            MeasureSize(size);
    return 0;
}
