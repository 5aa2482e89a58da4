// Decoding speed and peak heap of the texture loader on 4096 x 4096
// pictures, beside stb_image for BMP and bare libjpeg-turbo for JPEG.
#include "BenchRow.h"
#include "Catalogue.h"
#include "JpegWriter.h"
#include "PeakHeap.h"
#include "Teksturowanie.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

using namespace orvex;

namespace {

constexpr int kSize = 4096;
constexpr double kMiB = 1024.0 * 1024.0;

std::string folder;

std::string PathOf(const char* name)
{
    return folder + "/" + name;
}

Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WritePictures()
{
    char pattern[] = "/tmp/orvex-bench-XXXXXX";
    folder = mkdtemp(pattern);
    BmpVariant direct;
    WriteBytes(PathOf("large-24.bmp"), EncodeBmp(LargeImage(kSize), direct));
    BmpVariant indexed;
    indexed.bits = 8;
    WriteBytes(PathOf("large-8.bmp"), EncodeBmp(LargePaletteImage(kSize), indexed));
    WriteBytes(PathOf("large.jpg"), EncodeJpeg(LargeImage(kSize), JpegKind::Baseline, 90));
}

// The plain libjpeg-turbo decode of a file into an RGB buffer.
std::unique_ptr<JSAMPLE[]> BareJpegDecode(const std::string& path)
{
    const Bytes file = ReadAll(path);
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), file.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 3;
    std::unique_ptr<JSAMPLE[]> rgb(new JSAMPLE[stride * info.output_height]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.get() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rgb;
}

void LoadWithOrvex(const std::string& path)
{
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint32_t[]> pixels(LoadTexture(path, &width, &height));
    if (!pixels || width != kSize || height != kSize)
        std::abort();
    benchmark::DoNotOptimize(pixels.get());
}

void LoadWithStb(const std::string& path)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels || width != kSize)
        std::abort();
    benchmark::DoNotOptimize(pixels);
    stbi_image_free(pixels);
}

void LoadWithBareLibjpeg(const std::string& path)
{
    benchmark::DoNotOptimize(BareJpegDecode(path).get());
}

// One load outside the timing, for the peak heap it needs above 4 w h.
void CountPeak(benchmark::State& state, void (*load)(const std::string&), const std::string& path)
{
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    load(path);
    const double peak = double(HeapPeak() - before);
    const double file = double(std::filesystem::file_size(path));
    const double output = 4.0 * kSize * kSize;
    state.counters["peak_MiB"] = peak / kMiB;
    state.counters["over_4wh_MiB"] = (peak - output) / kMiB;
    state.counters["allowed_over_MiB"] = (file + kMiB) / kMiB;
}

void Run(benchmark::State& state, void (*load)(const std::string&), const char* name)
{
    const std::string path = PathOf(name);
    CountPeak(state, load, path);
    for (auto _ : state)
        load(path);
    const auto pixels = std::int64_t{kSize} * kSize;
    state.SetBytesProcessed(state.iterations() * std::int64_t(std::filesystem::file_size(path)));
    state.counters["s_per_pixel"] = benchmark::Counter(
        double(pixels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(Run, Orvex_Bmp24, LoadWithOrvex, "large-24.bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Stb_Bmp24, LoadWithStb, "large-24.bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Orvex_Bmp8, LoadWithOrvex, "large-8.bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Stb_Bmp8, LoadWithStb, "large-8.bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Orvex_Jpeg, LoadWithOrvex, "large.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Bare_Jpeg, LoadWithBareLibjpeg, "large.jpg")->Unit(benchmark::kMillisecond);

// Prints the runs as usual and keeps their times for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* label, const std::string& ours, const std::string& theirs) const
    {
        const auto a = times_.find(ours);
        const auto b = times_.find(theirs);
        if (a != times_.end() && b != times_.end())
            std::printf("%-34s %.2f\n", label, b->second / a->second);
    }

    void PrintRow(const char* name, const std::string& ours, const char* label, const std::string& theirs) const
    {
        const auto a = times_.find(ours);
        const auto b = times_.find(theirs);
        if (a != times_.end() && b != times_.end())
            PrintBenchRow(name, a->second, label, b->second, "ms");
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    WritePictures();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSpeed-up (other time / Orvex time):\n");
    reporter.PrintRatio("BMP 24-bit vs stb_image (aim >= 1.5)", "Run/Orvex_Bmp24", "Run/Stb_Bmp24");
    reporter.PrintRatio("BMP 8-bit vs stb_image (aim >= 1.5)", "Run/Orvex_Bmp8", "Run/Stb_Bmp8");
    reporter.PrintRatio("JPEG vs bare libjpeg (aim >= 0.95)", "Run/Orvex_Jpeg", "Run/Bare_Jpeg");
    reporter.PrintRow("load BMP 24-bit 4096x4096", "Run/Orvex_Bmp24", "stb_image", "Run/Stb_Bmp24");
    reporter.PrintRow("load BMP 8-bit 4096x4096", "Run/Orvex_Bmp8", "stb_image", "Run/Stb_Bmp8");
    reporter.PrintRow("load JPEG 4096x4096", "Run/Orvex_Jpeg", "libjpeg-turbo, bare", "Run/Bare_Jpeg");
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
