// What a refused picture bomb costs: the time and the peak heap of its
// refusal, beside the decode of a 2 x 2 picture of the same format.
#include "BenchRow.h"
#include "Bombs.h"
#include "Catalogue.h"
#include "JpegWriter.h"
#include "PeakHeap.h"
#include "PictureReaders.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr int kRounds = 301;
constexpr double kAimHeapBytes = 1024.0 * 1024.0;

void Decode(const Bytes& bytes)
{
    Picture picture;
    DecodePicture(bytes.data(), bytes.size(), PictureFormatOfBytes(bytes.data(), bytes.size()),
                  picture);
}

double Microseconds(const Bytes& bytes)
{
    const auto start = std::chrono::steady_clock::now();
    Decode(bytes);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double PeakHeapBytes(const Bytes& bytes)
{
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    Decode(bytes);
    return double(HeapPeak() - before);
}

void Row(const std::string& caseText, double ours, const char* label, double reference,
         const char* unit)
{
    PrintBenchRow(caseText.c_str(), ours, label, reference, unit);
}

// Bomb and reference in turn, so that both see the same load of the machine.
void MeasureBomb(const TestBomb& bomb, const Bytes& reference, const char* referenceLabel)
{
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int i = 0; i < kRounds; ++i) {
        ours.push_back(Microseconds(bomb.bytes));
        theirs.push_back(Microseconds(reference));
    }
    Row(bomb.fileName + " refusal time", Median(ours), referenceLabel, Median(theirs), "us");
    Row(bomb.fileName + " refusal peak heap", PeakHeapBytes(bomb.bytes), "aim 1 MiB",
        kAimHeapBytes, "bytes");
}

bool IsJpegName(const std::string& fileName)
{
    return PictureFormatOfName(fileName) == PictureFormat::Jpeg;
}

}  // namespace

int main()
{
    BmpVariant variant;
    const Bytes smallBmp = EncodeBmp(QuadImage(), variant);
    const Bytes smallJpeg = EncodeJpeg(QuadImage(), JpegKind::Baseline);
    for (const TestBomb& bomb : TestBombs()) {
        if (IsJpegName(bomb.fileName))
            MeasureBomb(bomb, smallJpeg, "2x2 JPEG decode");
        else
            MeasureBomb(bomb, smallBmp, "2x2 BMP decode");
    }
    return 0;
}
