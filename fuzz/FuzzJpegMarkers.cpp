// libFuzzer target: our own reading of JPEG markers and scan data, which
// stands before the system's codec on Windows; built here on its own so
// that it is fuzzed with the sanitizers, in the order the Windows reader
// runs it.
#include "JpegLayout.h"
#include "PictureFaults.h"

using namespace orvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    JpegMarkerWalk walk(ByteView(data, size));
    if (!walk.ReadHeader().Ok())
        return 0;
    const JpegLayout& layout = walk.Layout();
    if (!CheckPictureSize(layout.width, layout.height).Ok() ||
        JpegCoefficientBytes(layout) > std::uint64_t(kMaxJpegWorkingMemory))
        return 0;
    walk.ReadScans();
    return 0;
}
