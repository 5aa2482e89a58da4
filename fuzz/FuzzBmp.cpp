// libFuzzer target: the BMP reader on arbitrary bytes.
#include "BmpReader.h"
#include "FuzzLimits.h"

using namespace orvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Picture picture;
    DecodeBmp(ByteView(data, size), kFuzzMaxPixels, picture);
    return 0;
}
