// libFuzzer target: the PNG reader, its header check first, on arbitrary
// bytes, with the size policy that users get; alpha as the file has it.
#include "PictureReaders.h"

using namespace orvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Picture picture;
    DecodePicture(data, size, PictureFormat::Png, picture, PictureAlpha::FromFile);
    return 0;
}
