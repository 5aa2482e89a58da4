// Our PNG decoding of 4096 x 4096 pictures, 8-bit RGB, RGBA and palette,
// beside libpng's classic API decoding the same file into a fresh buffer
// and beside inflaters doing nothing but inflate the same stream, joined,
// into a fresh buffer: our own, the one our decoder uses, zlib, libdeflate
// and ISA-L; the fastest of them in each round is the reference of the
// aim. Each round runs every case once, in an
// order shuffled anew, so that a change of the machine's load falls on
// every case alike; the rows give the medians of the rounds and, in the
// label, the spread of the round-by-round ratios (lowest to highest
// quarter). Then the peak heap of one decode of each against the bound.
#include "BareLibpng.h"
#include "BenchRow.h"
#include "Catalogue.h"
#include "BytesInflateSource.h"
#include "Inflater.h"
#include "PeakHeap.h"
#include "PictureReaders.h"
#include "PngWriter.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr int kSize = 4096;
constexpr int kRounds = 25;
constexpr double kMiB = 1024.0 * 1024.0;

struct Sample {
    const char* label;
    Bytes file;
    Bytes stream;            // the IDAT chunks' data, joined
    // The size the inflaters must produce exactly: for RGB, 4096 rows of 3 x 4096 + 1 bytes,
    // 50,335,744 in all.
    std::size_t inflated;    // the rows with their filter bytes
};

// Reads a PNG length field, high byte first: 00 00 01 02 gives 258. The bytes are widened before
// the shift, since an int would overflow at 24 bits. The caller makes sure that four bytes are
// there.
std::uint32_t Be32(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// The zlib stream of a PNG may be cut at any byte into several IDAT chunks, and the bare inflaters
// take it in one piece.
Bytes JoinedStream(const Bytes& file)
{
    Bytes stream;
    // The chunks start after the 8-byte signature; each has 4 bytes of length, 4 of type, its data
    // and 4 of CRC. The 13 bytes of an IHDR at 8 thus lead to the next chunk at 8 + 13 + 12 = 33.
    for (std::size_t at = 8; at + 12 <= file.size(); at += Be32(file, at) + 12)
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0)
            stream.insert(stream.end(), file.begin() + at + 8, file.begin() + at + 8 + Be32(file, at));
    return stream;
}

Sample MakeSample(const char* label, Bytes file, std::size_t bytesPerPixel)
{
    // Joined before the file is moved into the sample, which leaves the parameter without its
    // bytes.
    Bytes stream = JoinedStream(file);
    return {label, std::move(file), std::move(stream), std::size_t(kSize) * (kSize * bytesPerPixel + 1)};
}

std::vector<Sample> MakeSamples()
{
    const Image large = LargeImage(kSize);
    PngVariant rgb;
    rgb.colour = PngColour::Rgb;
    PngVariant palette;
    palette.colour = PngColour::Palette;
    std::vector<Sample> samples;
    samples.push_back(MakeSample("RGB", EncodePng(large, rgb).bytes, 3));
    samples.push_back(MakeSample("RGBA", EncodeRgbaPng(WithAlphaGradient(large)), 4));
    samples.push_back(MakeSample("palette", EncodePng(LargePaletteImage(kSize), palette).bytes, 1));
    return samples;
}

// The picture is local, so its allocation and its release both count in the time. A failed decode
// ends the program rather than pass for a fast one.
void DecodeOurs(const Sample& sample)
{
    Picture picture;
    if (!DecodePicture(sample.file.data(), sample.file.size(), PictureFormat::Png, picture, PictureAlpha::FromFile)
             .Ok())
        std::abort();
}

// A read position in bytes it does not own; at stays within their size.
struct MemoryFile {
    const Bytes* bytes;
    std::size_t at;
};

// libpng's read callback, which has to deliver the full count or not return. png_error jumps back
// to the setjmp in DecodeWithLibpng, which aborts.
void ReadMemory(png_structp png, png_bytep out, std::size_t count)
{
    MemoryFile& file = *static_cast<MemoryFile*>(png_get_io_ptr(png));
    if (count > file.bytes->size() - file.at)
        png_error(png, "short");
    std::memcpy(out, file.bytes->data() + file.at, count);
    file.at += count;
}

// The classic API the way its manual shows, every picture to RGBA.
void DecodeWithLibpng(const Sample& sample)
{
    MemoryFile file{&sample.file, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The info test comes first: without a png struct there is no info either, and png_jmpbuf is
    // then not reached.
    if (!info || setjmp(png_jmpbuf(png)))
        std::abort();
    png_set_read_fn(png, &file, ReadMemory);
    png_read_info(png, info);
    // Expanding turns palette indices into RGB, and the filler makes RGB four bytes; a file with
    // alpha passes the filler unchanged. ReadRowsIntoFreshBuffer counts on 4 bytes a pixel, so
    // both must be set before the update of the info.
    png_set_expand(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    ReadRowsIntoFreshBuffer(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
}

// The zlib stream's header and Adler-32 taken as they are, as the others
// take them.
void InflateWithOurs(const Sample& sample)
{
    // Plain new leaves the buffer unfilled, where make_unique would add the cost of zeroing it to
    // the time.
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[sample.inflated]);
    BytesInflateSource stream(sample.stream.data(), sample.stream.size());
    UntoldProgress untold;
    Inflater inflater(stream, out.get(), sample.inflated);
    std::uint8_t header[2];
    std::uint8_t adler[4];
    // The order is that of the stream: 2 bytes of header, the deflate data, 4 bytes of checksum.
    // The first step that fails skips the rest.
    if (!inflater.Start() || !inflater.TakeBytes(header, 2) || !inflater.Inflate(untold, 0) ||
        !inflater.TakeBytes(adler, 4))
        std::abort();
}

void InflateWithZlib(const Sample& sample)
{
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[sample.inflated]);
    // Zeroed, so that zlib takes its default allocators and sees no input before it is set below.
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(sample.stream.data());
    z.avail_in = static_cast<uInt>(sample.stream.size());
    z.next_out = out.get();
    z.avail_out = static_cast<uInt>(sample.inflated);
    // Input and output are both there in full, so a single call with Z_FINISH reaches the end of
    // the stream; any other code means that it did not.
    const int code = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (code != Z_STREAM_END)
        std::abort();
}

void InflateWithLibdeflate(const Sample& sample)
{
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[sample.inflated]);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    // With no place given for the actual size, libdeflate reports success only if the output fills
    // exactly sample.inflated bytes.
    const libdeflate_result result = libdeflate_zlib_decompress(inflater, sample.stream.data(), sample.stream.size(),
                                                                out.get(), sample.inflated, nullptr);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS)
        std::abort();
}

void InflateWithIsal(const Sample& sample)
{
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[sample.inflated]);
    std::unique_ptr<inflate_state> state(new inflate_state);
    isal_inflate_init(state.get());
    // Set after the init, which resets it to raw deflate; the stream here has a zlib header and
    // trailer.
    state->crc_flag = ISAL_ZLIB;
    state->next_in = const_cast<std::uint8_t*>(sample.stream.data());
    state->avail_in = static_cast<std::uint32_t>(sample.stream.size());
    state->next_out = out.get();
    state->avail_out = static_cast<std::uint32_t>(sample.inflated);
    // ISA-L also returns OK when it merely runs out of input or room, so the finished state is
    // checked as well.
    if (isal_inflate(state.get()) != ISAL_DECOMP_OK || state->block_state != ISAL_BLOCK_FINISH)
        std::abort();
}

using Work = void (*)(const Sample&);

struct Case {
    const char* name;
    Work work;
};

// The order matters: PrintTimeRows reads ours at 0, libpng at 1 and our inflater at 2, and takes
// all from kFirstInflater on as inflaters. A new case also needs its place in the printed line of
// medians.
const Case kCases[] = {{"ours", DecodeOurs},
                       {"libpng", DecodeWithLibpng},
                       {"our inflater", InflateWithOurs},
                       {"zlib", InflateWithZlib},
                       {"libdeflate", InflateWithLibdeflate},
                       {"ISA-L", InflateWithIsal}};
constexpr std::size_t kCaseCount = sizeof kCases / sizeof kCases[0];
constexpr std::size_t kFirstInflater = 2;

double Milliseconds(Work work, const Sample& sample)
{
    const auto start = std::chrono::steady_clock::now();
    work(sample);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The nearest rank in a sorted copy: of 25 values, 0.25 gives index 6 (6.5 cut) and 0.75 gives
// index 18. The values must not be empty.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * double(values.size() - 1) + 0.5)];
}

// times[sample][case][round]
using Times = std::vector<std::vector<std::vector<double>>>;

// Each round adds one time to every case of every sample, so index r means the same round
// throughout; the ratios and the minima of a round rest on that.
Times RunRounds(const std::vector<Sample>& samples)
{
    Times times(samples.size(), std::vector<std::vector<double>>(kCaseCount));
    std::vector<std::pair<std::size_t, std::size_t>> order;
    for (std::size_t s = 0; s < samples.size(); ++s)
        for (std::size_t c = 0; c < kCaseCount; ++c)
            order.emplace_back(s, c);
    // A fixed seed, so that repeated runs of the same build go through the same orders.
    std::mt19937 shuffle(26);
    for (const auto& [s, c] : order)
        Milliseconds(kCases[c].work, samples[s]);  // warms the caches and the libraries' set-up
    for (int round = 0; round < kRounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffle);
        for (const auto& [s, c] : order)
            times[s][c].push_back(Milliseconds(kCases[c].work, samples[s]));
    }
    return times;
}

// Divides the times of the same round, 30 ms against 40 ms giving 0.75, so that load which slows
// both sides of a round largely cancels out. The reference needs at least as many rounds as ours.
std::string Spread(const std::vector<double>& ours, const std::vector<double>& reference)
{
    std::vector<double> ratios;
    for (std::size_t r = 0; r < ours.size(); ++r)
        ratios.push_back(ours[r] / reference[r]);
    char text[64];
    std::snprintf(text, sizeof text, "round ratios %.2f-%.2f", Quantile(ratios, 0.25), Quantile(ratios, 0.75));
    return text;
}

void PrintTimeRows(const Sample& sample, const std::vector<std::vector<double>>& times)
{
    const std::string picture = std::string("PNG 4096² ") + sample.label + " decode";
    std::printf("%s: ours %.1f ms, libpng %.1f ms, our inflater %.1f ms, zlib %.1f ms, libdeflate %.1f ms, "
                "ISA-L %.1f ms (medians)\n",
                picture.c_str(), Median(times[0]), Median(times[1]), Median(times[2]), Median(times[3]),
                Median(times[4]), Median(times[5]));
    PrintBenchRow((picture + " (aim <= 0.7; " + Spread(times[0], times[1]) + ")").c_str(), Median(times[0]),
                  "libpng classic API into a fresh buffer", Median(times[1]), "ms");
    // The inflater with the lowest median lends the label its name; on a tie the earlier one
    // stays.
    std::size_t fastest = kFirstInflater;
    for (std::size_t c = kFirstInflater; c < kCaseCount; ++c)
        if (Median(times[c]) < Median(times[fastest]))
            fastest = c;
    // The figure itself is the median of each round's best, whichever inflater that was, so it can
    // lie below the named one's median: 10, 12, 11 and 11, 10, 12 both have the median 11, but
    // their minima 10, 10, 11 have 10.
    std::vector<double> fastestEachRound;
    for (std::size_t r = 0; r < times[0].size(); ++r) {
        double best = times[kFirstInflater][r];
        for (std::size_t c = kFirstInflater; c < kCaseCount; ++c)
            best = std::min(best, times[c][r]);
        fastestEachRound.push_back(best);
    }
    PrintBenchRow((picture + " (" + Spread(times[0], times[kFirstInflater]) + ")").c_str(), Median(times[0]),
                  "our inflater, the one it uses, alone on the stream", Median(times[kFirstInflater]), "ms");
    const std::string reference = std::string("the fastest inflater alone on the stream (") + kCases[fastest].name + ")";
    PrintBenchRow((picture + " (aim <= 1.15; " + Spread(times[0], fastestEachRound) + ")").c_str(), Median(times[0]),
                  reference.c_str(), Median(fastestEachRound), "ms");
}

// Heap above what was in use before, at the worst moment of one decode.
void PrintPeakRow(const Sample& sample)
{
    // Read before the decode, so that the samples already held in memory do not count. DecodeOurs
    // has freed its picture by the time the peak is read, but the peak remains.
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    DecodeOurs(sample);
    // For 4096 x 4096 this is 64 MiB of pixels, 4 KiB for one byte a row, and 1 MiB: about 65.004
    // MiB.
    const double allowed = (4.0 * kSize * kSize + kSize) / kMiB + 1.0;
    PrintBenchRow((std::string("PNG 4096² ") + sample.label + " decode peak heap").c_str(),
                  double(HeapPeak() - before) / kMiB, "4wh + h + 1 MiB", allowed, "MiB");
}

}  // namespace

// The heap is measured after all timing, in decodes of its own. The aims are printed, not
// enforced: a missed one does not change the exit code.
int main()
{
    const std::vector<Sample> samples = MakeSamples();
    const Times times = RunRounds(samples);
    for (std::size_t s = 0; s < samples.size(); ++s)
        PrintTimeRows(samples[s], times[s]);
    for (const Sample& sample : samples)
        PrintPeakRow(sample);
    return 0;
}
