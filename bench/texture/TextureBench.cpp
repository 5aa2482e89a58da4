// Decoding time and peak heap of the texture loader on 4096 x 4096
// pictures. Every common BMP depth and TGA, plain and run-length encoded,
// stands beside a memcpy of the result's size into a freshly allocated
// buffer (the least any loader that returns a new buffer can cost), BMP
// also beside stb_image; JPEG beside libjpeg-turbo decoding straight to
// RGBX; PNG beside libpng's classic API decoding straight into a fresh
// buffer. Runs are interleaved at random and their medians kept, so that a
// change of the machine's load falls on every case alike.
#include "BareLibpng.h"
#include "BenchRow.h"
#include "Catalogue.h"
#include "JpegWriter.h"
#include "PeakHeap.h"
#include "Picture.h"
#include "PngWriter.h"
#include "Teksturowanie.h"
#include "TgaWriter.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace orvex;

namespace {

// Times a table of loader and file pairs with Google Benchmark, then prints their medians side by
// side and the peak heap of single loads. The pictures go into a temporary folder first, because
// each case's full path is fixed when the case is registered. The reporter collects medians by
// case name while the benchmarks run, and the time rows look them up by the same names. The peak
// rows load the pictures again afterwards, so the folder is removed only after them.
constexpr int kSize = 4096;
// 4 * 4096 * 4096 = 67,108,864 bytes, 64 MiB. The first factor is a size_t, so the whole product
// is computed in that type.
constexpr std::size_t kResultBytes = std::size_t{4} * kSize * kSize;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kRepetitions = 15;
// With 15 repetitions of 2 loads, each case loads 30 times, and its median is taken over 15
// averages of two loads.
constexpr int kIterations = 2;

// Empty until WritePictures sets it; PathOf gives usable paths only after that.
std::string folder;
// Source of the memcpy case. main allocates and fills it before any benchmark runs.
std::unique_ptr<std::uint8_t[]> copySource;

std::string PathOf(const char* name)
{
    return folder + "/" + name;
}

BmpVariant Bits(int bits)
{
    BmpVariant variant;
    variant.bits = bits;
    return variant;
}

TgaVariant Tga(TgaType type, int bits)
{
    TgaVariant variant;
    variant.type = type;
    variant.bits = bits;
    return variant;
}

void WritePictures()
{
    // A writable array, because mkdtemp replaces the six X's in place.
    char pattern[] = "/tmp/orvex-bench-XXXXXX";
    folder = mkdtemp(pattern);
    const Image large = LargeImage(kSize);
    WriteBytes(PathOf("large-24.bmp"), EncodeBmp(large, Bits(24)));
    WriteBytes(PathOf("large-32.bmp"), EncodeBmp(large, Bits(32)));
    WriteBytes(PathOf("large-16.bmp"), EncodeBmp(large, Bits(16)));
    // An 8-bit BMP indexes a palette of at most 256 colours, hence a picture of its own.
    WriteBytes(PathOf("large-8.bmp"), EncodeBmp(LargePaletteImage(kSize), Bits(8)));
    WriteBytes(PathOf("large.jpg"), EncodeJpeg(large, JpegKind::Baseline, 90));
    WriteBytes(PathOf("large.png"), EncodeRgbaPng(WithAlphaGradient(large)));
    WriteBytes(PathOf("large-24.tga"), EncodeTga(large, Tga(TgaType::Direct, 24)).bytes);
    WriteBytes(PathOf("large-32.tga"), EncodeTga(WithAlphaGradient(large), Tga(TgaType::Direct, 32)).bytes);
    WriteBytes(PathOf("large-rle.tga"), EncodeTga(LargeBlocksImage(kSize), Tga(TgaType::RleDirect, 24)).bytes);
}

// The buffer is made as a picture's is, so that its pages are faulted as
// a fresh picture's are.
void CopyIntoFreshBuffer(const std::string&)
{
    // The size is passed in 32-bit words: 67,108,864 / 4 = 16,777,216, one per pixel.
    std::unique_ptr<std::uint32_t[]> copy(NewPixels(kResultBytes / sizeof(std::uint32_t)));
    if (!copy)
        std::abort();
    std::memcpy(copy.get(), copySource.get(), kResultBytes);
    // The copy is freed without being read, so these two calls keep the compiler from dropping the
    // memcpy as dead work.
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
}

// Serves both the timed cases and PeakHeapOfLoad. A failed load or a wrong size ends the program,
// so that a quick failure can't pass for a quick load. The pixels are released on return, which
// puts the release inside the measured time.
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
    // The final 4 asks for four channels whatever the file holds, so the result is as large as the
    // loader's own. Such a buffer goes back through stbi_image_free, not delete[].
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels || width != kSize)
        std::abort();
    benchmark::DoNotOptimize(pixels);
    stbi_image_free(pixels);
}

// libjpeg-turbo reading the file itself and writing 4 bytes a pixel, the
// form the loader returns, with nothing around it.
void LoadWithBareLibjpeg(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        std::abort();
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The standard handler exits the process on a fatal error, so the calls below need no checks
    // of their own.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Must stand between the two calls around it: jpeg_read_header sets the default output colour
    // space, and jpeg_start_decompress fixes the choice.
    info.out_color_space = JCS_EXT_RGBX;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 4;
    std::unique_ptr<JSAMPLE[]> pixels(new JSAMPLE[stride * info.output_height]);
    // jpeg_read_scanlines advances output_scanline itself, so the row pointer moves on with it and
    // the loop needs no counter.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.get() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    benchmark::DoNotOptimize(pixels.get());
}

void LoadWithItsAlpha(const std::string& path)
{
    Picture picture;
    if (!LoadPicture(path, picture) || picture.width != kSize || picture.height != kSize)
        std::abort();
    benchmark::DoNotOptimize(picture.pixels.get());
}

// libpng's classic API reading the file itself into a new buffer of 4
// bytes a pixel, the file's own form, with nothing around it.
void LoadWithBareLibpng(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A null info also covers a null png, since png_create_info_struct returns null for one; both
    // are ruled out before png_jmpbuf uses png. Later libpng errors jump back to this setjmp,
    // which then returns nonzero and leads to the abort.
    if (!file || !info || setjmp(png_jmpbuf(png)))
        std::abort();
    png_init_io(png, file);
    png_read_info(png, info);
    const std::unique_ptr<png_byte[]> pixels = ReadRowsIntoFreshBuffer(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    benchmark::DoNotOptimize(pixels.get());
}

using Loader = void (*)(const std::string&);

// The name is both what the benchmark is registered under and the key its median is looked up by;
// the file is relative to the temporary folder.
struct Case {
    const char* name;
    Loader load;
    const char* file;
};

// memcpy_fresh ignores its file, which is there only to fill the entry. A new case is timed and
// shown on the console from here alone, but needs a row in PrintTimeRows to enter the closing
// table.
const Case kCases[] = {
    {"memcpy_fresh", CopyIntoFreshBuffer, "large-24.bmp"},
    {"orvex_bmp24", LoadWithOrvex, "large-24.bmp"},
    {"orvex_bmp32", LoadWithOrvex, "large-32.bmp"},
    {"orvex_bmp16", LoadWithOrvex, "large-16.bmp"},
    {"orvex_bmp8", LoadWithOrvex, "large-8.bmp"},
    {"stb_bmp24", LoadWithStb, "large-24.bmp"},
    {"stb_bmp32", LoadWithStb, "large-32.bmp"},
    {"stb_bmp16", LoadWithStb, "large-16.bmp"},
    {"stb_bmp8", LoadWithStb, "large-8.bmp"},
    {"orvex_jpeg", LoadWithOrvex, "large.jpg"},
    {"libjpeg_rgbx", LoadWithBareLibjpeg, "large.jpg"},
    {"orvex_png", LoadWithOrvex, "large.png"},
    {"orvex_png_alpha", LoadWithItsAlpha, "large.png"},
    {"libpng_classic", LoadWithBareLibpng, "large.png"},
    {"orvex_tga24", LoadWithOrvex, "large-24.tga"},
    {"orvex_tga32_alpha", LoadWithItsAlpha, "large-32.tga"},
    {"orvex_tga_rle", LoadWithOrvex, "large-rle.tga"},
};

void RegisterCases()
{
    for (const Case& c : kCases) {
        const std::string path = PathOf(c.file);
        const Loader load = c.load;
        // The lambda runs long after this loop has ended, so it holds its own copies of the path
        // and the loader.
        benchmark::RegisterBenchmark(c.name, [path, load](benchmark::State& state) {
            for (auto _ : state)
                load(path);
        })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    }
}

// Heap above what was in use before, at the worst moment of one load.
double PeakHeapOfLoad(const char* file)
{
    // Read before the load, so that memory already held, such as the copy source, isn't charged to
    // it. The picture is freed before LoadWithOrvex returns, so only the peak still shows its
    // cost: 70 MiB before and a peak of 135 MiB give 65.
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    LoadWithOrvex(PathOf(file));
    return double(HeapPeak() - before) / kMiB;
}

// Prints the runs as usual and keeps the median of every case.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Repetitions make the library add aggregate runs; of these only the median is stored, in the
    // case's own unit, milliseconds. The key is function_name, which lacks the suffixes for
    // iterations and repetitions and so equals the name in kCases.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Gives 0.0 for a name with no median, such as a case left out by a benchmark filter or a name
    // that doesn't match kCases.
    double Median(const char* name) const
    {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> medians_;
};

void PrintRow(const std::string& label, double ours, const char* reference, double theirs,
              const char* unit)
{
    PrintBenchRow(label.c_str(), ours, reference, theirs, unit);
}

void PrintTimeRows(const MedianReporter& medians)
{
    const double copy = medians.Median("memcpy_fresh");
    const char* copyLabel = "memcpy 64 MiB into a fresh buffer";
    const struct {
        const char* depth;
        const char* ours;
        const char* stb;
        const char* aim;
    } depths[] = {{"24", "orvex_bmp24", "stb_bmp24", "1.25"},
                  {"32", "orvex_bmp32", "stb_bmp32", "1.25"},
                  {"16", "orvex_bmp16", "stb_bmp16", nullptr},
                  {"8", "orvex_bmp8", "stb_bmp8", "1.1"}};
    // Each depth gets two rows with the same time of ours, one beside the memcpy and one beside
    // stb_image. Only the first carries the aim; 16-bit has none, so its suffix stays empty.
    for (const auto& d : depths) {
        const std::string picture = std::string("BMP ") + d.depth + "-bit 4096x4096 load";
        const std::string aim = d.aim ? std::string(" (aim <= ") + d.aim + ")" : "";
        PrintRow(picture + aim, medians.Median(d.ours), copyLabel, copy, "ms");
        PrintRow(picture, medians.Median(d.ours), "stb_image", medians.Median(d.stb), "ms");
    }
    PrintRow("JPEG 4096x4096 load (aim <= 1.0)", medians.Median("orvex_jpeg"),
             "libjpeg-turbo straight to RGBX", medians.Median("libjpeg_rgbx"), "ms");
    const double libpng = medians.Median("libpng_classic");
    const char* libpngLabel = "libpng classic API into a fresh buffer";
    PrintRow("PNG RGBA 4096x4096 load, alpha 255 (aim <= 1.05)", medians.Median("orvex_png"),
             libpngLabel, libpng, "ms");
    PrintRow("PNG RGBA 4096x4096 load with its alpha (aim <= 1.05)",
             medians.Median("orvex_png_alpha"), libpngLabel, libpng, "ms");
    PrintRow("TGA 24-bit 4096x4096 load (aim <= 1.25)", medians.Median("orvex_tga24"), copyLabel,
             copy, "ms");
    PrintRow("TGA 32-bit 4096x4096 load with its alpha (aim <= 1.25)",
             medians.Median("orvex_tga32_alpha"), copyLabel, copy, "ms");
    PrintRow("TGA RLE 24-bit 4096x4096 load (aim <= 2)", medians.Median("orvex_tga_rle"), copyLabel,
             copy, "ms");
}

void PrintPeakRows()
{
    // 64 MiB for the result plus 1 MiB for all else: 65 MiB.
    const double allowed = double(kResultBytes) / kMiB + 1.0;
    const struct {
        const char* label;
        const char* file;
    } pictures[] = {{"BMP 24-bit", "large-24.bmp"},
                    {"BMP 32-bit", "large-32.bmp"},
                    {"BMP 16-bit", "large-16.bmp"},
                    {"BMP 8-bit", "large-8.bmp"},
                    {"JPEG", "large.jpg"},
                    {"PNG RGBA", "large.png"},
                    {"TGA 24-bit", "large-24.tga"},
                    {"TGA RLE", "large-rle.tga"}};
    for (const auto& p : pictures)
        PrintRow(std::string(p.label) + " 4096x4096 peak heap", PeakHeapOfLoad(p.file),
                 "4wh + 1 MiB", allowed, "MiB");
}

// Interleaving is on unless the command line says otherwise.
std::vector<char*> WithInterleaving(int argc, char** argv)
{
    // Static, because the returned vector keeps a pointer to it after this function ends.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    // Placed right after the program's name: flags are parsed in order, so the same flag given by
    // the user comes later and wins.
    args.insert(args.begin() + 1, interleave);
    return args;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args = WithInterleaving(argc, argv);
    // Initialize takes out the flags it recognises and lowers the count, so it needs a variable it
    // can change.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    WritePictures();
    copySource.reset(new std::uint8_t[kResultBytes]);
    // Writing the source gives it real pages before timing; untouched ones could all be read from
    // one shared zero page, making the memcpy look cheaper.
    std::memset(copySource.get(), 0x5A, kResultBytes);
    RegisterCases();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    PrintTimeRows(reporter);
    PrintPeakRows();
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
