// libFuzzer target: a reader decodes the input while a second thread keeps
// changing a few of its bytes, as another program writing into a mapped
// file in place does. Built once a format (ORVEX_FUZZ_FORMAT names it);
// for JPEG and PNG the Windows readers' own walks of the file, built here
// natively, run on the changing bytes too. Which bytes change, and to
// what, follows from the input, so that an input found replays the same
// changes; when they land is the threads' to decide. A crash, an overrun
// or a picture outside the size policy is a finding.
#include "ByteView.h"
#include "ChangingBytes.h"
#include "PictureReaders.h"
#include "PngHeader.h"
#if defined(ORVEX_FUZZ_JPEG_WALK)
#include "JpegLayout.h"
#include "PictureFaults.h"
#elif defined(ORVEX_FUZZ_PNG_WALK)
#include "PngChunks.h"
#endif

#include <cstdlib>
#include <memory>

using namespace orvex;

namespace {

// FNV-1a of the input: the seed of its changes.
std::uint32_t Fingerprint(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

// The walk the Windows reader makes before the system's codec, in its
// order.
void WalkAsWindowsDoes([[maybe_unused]] ByteView file)
{
#if defined(ORVEX_FUZZ_JPEG_WALK)
    JpegMarkerWalk walk(file);
    if (!walk.ReadHeader().Ok())
        return;
    const JpegLayout& layout = walk.Layout();
    if (!CheckPictureSize(layout.width, layout.height).Ok() ||
        JpegCoefficientBytes(layout) > std::uint64_t(kMaxJpegWorkingMemory))
        return;
    walk.ReadScans();
#elif defined(ORVEX_FUZZ_PNG_WALK)
    if (!CheckPngHeader(file).Ok())
        return;
    CheckPngChunks(file);
    PngEndsEarly(file);
#endif
}

// Pictures of at most 2^20 pixels, as far as a BMP's, TGA's or PNG's
// header tells: the readers' checks do not depend on the size, and a
// large picture costs as much as thousands of small ones.
bool IsSmall(const std::uint8_t* data, std::size_t size)
{
    constexpr std::uint64_t kMostPixels = 1u << 20;
    int width = 0;
    int height = 0;
    switch (PictureFormat::ORVEX_FUZZ_FORMAT) {
    case PictureFormat::Bmp:
    case PictureFormat::Tga:
        return !ReadPictureSize(data, size, PictureFormat::ORVEX_FUZZ_FORMAT, width, height) ||
               std::uint64_t(width) * std::uint64_t(height) <= kMostPixels;
    case PictureFormat::Png:
        return size < kPngHeightAt + 4 ||
               std::uint64_t{ReadBe32(data + kPngWidthAt)} * ReadBe32(data + kPngHeightAt) <= kMostPixels;
    default:
        return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || !IsSmall(data, size))
        return 0;
    // A copy of its own: libFuzzer's input is read-only.
    std::unique_ptr<std::uint8_t[]> shared(new std::uint8_t[size]);
    std::copy(data, data + size, shared.get());
    std::mt19937 random(Fingerprint(data, size));
    const ChangingBytes writer(shared.get(), RandomByteChanges(size, random));
    WalkAsWindowsDoes(ByteView(shared.get(), size));
    for (PictureAlpha alpha : {PictureAlpha::FromFile, PictureAlpha::Opaque}) {
        Picture picture;
        if (DecodePicture(shared.get(), size, PictureFormat::ORVEX_FUZZ_FORMAT, picture, alpha).Ok() &&
            !WithinThePolicy(picture))
            std::abort();
    }
    return 0;
}
