// libFuzzer target: the TGA reader on arbitrary bytes, with the size
// policy that users get, both with the file's alpha and without: the two
// take different conversions of the same pixels.
#include "PictureReaders.h"

using namespace orvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (PictureAlpha alpha : {PictureAlpha::FromFile, PictureAlpha::Opaque}) {
        Picture picture;
        DecodePicture(data, size, PictureFormat::Tga, picture, alpha);
    }
    return 0;
}
