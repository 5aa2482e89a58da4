// libFuzzer target: the JPEG reader on arbitrary bytes.
#include "FuzzLimits.h"
#include "JpegReader.h"

using namespace orvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Picture picture;
    DecodeJpeg(ByteView(data, size), kFuzzMaxPixels, picture);
    return 0;
}
