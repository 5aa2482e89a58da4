// libFuzzer target: the JPEG reader on arbitrary bytes, with the size
// policy that users get.
#include "PictureReaders.h"

using namespace orvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Picture picture;
    DecodePicture(data, size, PictureFormat::Jpeg, picture);
    return 0;
}
