// The decode time of files that hold almost nothing yet make a reader
// walk the whole picture many times, in seconds per 2^24 pixels of the
// picture they claim (the aim: at most 1), beside an ordinary file of the
// same size: progressive JPEGs of hundreds of scans beside libjpeg's own
// progression, and a BMP of nothing but RLE escapes beside filling a fresh
// buffer of the picture's size, the least any loader of it can cost.
#include "BenchRow.h"
#include "BmpWriter.h"
#include "JpegWriter.h"
#include "PictureReaders.h"
#include "ScanHeavyJpeg.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr double kPixelUnit = double(1 << 24);

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The status is kept so that a file refused for the wrong reason shows.
PictureStatus Decode(const Bytes& bytes, PictureFormat format)
{
    Picture picture;
    return DecodePicture(bytes.data(), bytes.size(), format, picture);
}

struct Side {
    std::function<void()> work;
    std::vector<double> seconds;
};

// Ours and the reference in turn, so that both see the same load.
void MeasureInTurn(Side& ours, Side& reference, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        ours.seconds.push_back(Seconds(ours.work));
        reference.seconds.push_back(Seconds(reference.work));
    }
}

void PrintPerPixelRow(const std::string& label, const Side& ours, const std::string& referenceLabel,
                      const Side& reference, double pixels)
{
    PrintBenchRow((label + " (aim <= 1)").c_str(), Median(ours.seconds) * kPixelUnit / pixels,
                  referenceLabel.c_str(), Median(reference.seconds) * kPixelUnit / pixels,
                  "s per 2^24 px");
}

void MeasureScans(int width, int height, int rounds)
{
    const Bytes heavy = ScanHeavyJpeg(width, height);
    const Bytes ordinary = EncodeGreyProgressive(width, height);
    const PictureStatus status = Decode(heavy, PictureFormat::Jpeg);
    std::printf("%dx%d of %d scans, %zu bytes: %s\n", width, height, kScanHeavyScans, heavy.size(),
                status.Ok() ? "decoded" : status.reason.c_str());
    Side ours{[&] { Decode(heavy, PictureFormat::Jpeg); }, {}};
    Side reference{[&] { Decode(ordinary, PictureFormat::Jpeg); }, {}};
    MeasureInTurn(ours, reference, rounds);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    PrintPerPixelRow("JPEG " + size + " of " + std::to_string(kScanHeavyScans) + " scans decode",
                     ours, "progressive JPEG " + size + ", libjpeg's 6 scans", reference,
                     double(width) * height);
}

// One end of line per row, then the end of the bitmap: 4 bytes a row
// claim the whole picture, which the reader fills with the first colour.
Bytes EscapesOnlyBmp(int size)
{
    Bytes data;
    for (int y = 0; y < size; ++y)
        data.insert(data.end(), {0, 0});
    data.insert(data.end(), {0, 1});
    return EncodeRawRleBmp(size, size, 8, {0xFF102030u}, data);
}

void FillFreshBuffer(std::size_t words)
{
    std::unique_ptr<std::uint32_t[]> buffer(new std::uint32_t[words]);
    std::fill(buffer.get(), buffer.get() + words, 0xFF102030u);
    volatile std::uint32_t last = buffer[words - 1];
    (void)last;
}

void MeasureEscapes(int size, int rounds)
{
    const Bytes bmp = EscapesOnlyBmp(size);
    const std::size_t words = std::size_t(size) * size;
    Side ours{[&] { Decode(bmp, PictureFormat::Bmp); }, {}};
    Side reference{[&] { FillFreshBuffer(words); }, {}};
    MeasureInTurn(ours, reference, rounds);
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    PrintPerPixelRow("BMP RLE8 " + name + " of escapes only decode", ours,
                     "fill a fresh " + name + " buffer", reference, double(words));
}

}  // namespace

int main()
{
    MeasureScans(2048, 2048, 9);
    MeasureScans(16384, 16000, 1);
    MeasureEscapes(16384, 3);
    return 0;
}
