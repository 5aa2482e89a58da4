// What a picture bomb costs: the time and the peak heap of its refusal,
// beside the decode of a 2 x 2 picture of the same format; and what the
// costly files cost: their time beside that of the same picture without
// what makes them costly, their heap beside the least a decode of their
// pictures takes, its result of 4 bytes a pixel, and 1 MiB.
#include "BenchRow.h"
#include "Bombs.h"
#include "Catalogue.h"
#include "JpegWriter.h"
#include "PeakHeap.h"
#include "PictureReaders.h"
#include "PngWriter.h"
#include "TgaWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr int kRounds = 301;
constexpr int kCostlyRounds = 5;
constexpr double kMiB = 1024.0 * 1024.0;

// The picture's size, or 0 x 0 for a refusal.
Picture Decode(const TestBomb& file)
{
    Picture picture;
    DecodePicture(file.bytes.data(), file.bytes.size(),
                  PictureFormatOf(file.fileName, file.bytes.data(), file.bytes.size()), picture);
    return picture;
}

double Microseconds(const TestBomb& file)
{
    const auto start = std::chrono::steady_clock::now();
    Decode(file);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// The peak, and the picture's pixels, of one decode.
double PeakHeapBytes(const TestBomb& file, double* pixels = nullptr)
{
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    const Picture picture = Decode(file);
    if (pixels)
        *pixels = double(picture.width) * picture.height;
    return double(HeapPeak() - before);
}

void Row(const std::string& caseText, double ours, const char* label, double reference,
         const char* unit)
{
    PrintBenchRow(caseText.c_str(), ours, label, reference, unit);
}

// Bomb and reference in turn, so that both see the same load of the machine.
void MeasureBomb(const TestBomb& bomb, const TestBomb& reference, const std::string& label)
{
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int i = 0; i < kRounds; ++i) {
        ours.push_back(Microseconds(bomb));
        theirs.push_back(Microseconds(reference));
    }
    Row(bomb.fileName + " refusal time", Median(ours), label.c_str(), Median(theirs), "us");
    Row(bomb.fileName + " refusal peak heap", PeakHeapBytes(bomb) / kMiB, "aim 1 MiB", 1.0, "MiB");
}

void MeasureCostlyFile(const CostlyFile& costly)
{
    const TestBomb file{costly.fileName, costly.bytes};
    const TestBomb plain{costly.fileName, costly.plain};
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int i = 0; i < kCostlyRounds; ++i) {
        ours.push_back(Microseconds(file));
        theirs.push_back(Microseconds(plain));
    }
    Row(file.fileName + " decode time", Median(ours) / 1000.0, "the picture without it",
        Median(theirs) / 1000.0, "ms");
    double pixels = 0;
    const double peak = PeakHeapBytes(file, &pixels);
    Row(file.fileName + " peak heap", peak / kMiB, "4wh + 1 MiB", (4 * pixels) / kMiB + 1.0, "MiB");
}

std::vector<TestBomb> References()
{
    BmpVariant bmp;
    TgaVariant tga;
    tga.type = TgaType::RleDirect;
    return {{"2x2.bmp", EncodeBmp(QuadImage(), bmp)},
            {"2x2.jpg", EncodeJpeg(QuadImage(), JpegKind::Baseline)},
            {"2x2.png", EncodePng(QuadImage(), PngVariant{}).bytes},
            {"2x2.tga", EncodeTga(QuadImage(), tga).bytes}};
}

const TestBomb& ReferenceFor(const std::vector<TestBomb>& references, const std::string& fileName)
{
    for (const TestBomb& reference : references)
        if (PictureFormatOfName(reference.fileName) == PictureFormatOfName(fileName))
            return reference;
    return references.front();
}

}  // namespace

int main()
{
    const std::vector<TestBomb> references = References();
    for (const TestBomb& bomb : TestBombs()) {
        const TestBomb& reference = ReferenceFor(references, bomb.fileName);
        MeasureBomb(bomb, reference, reference.fileName + " decode");
    }
    for (const CostlyFile& file : CostlyFiles())
        MeasureCostlyFile(file);
    return 0;
}
