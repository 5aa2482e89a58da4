#include "FilePicture.h"

#include "UnreadableFile.h"

namespace orvex {

std::string OpenFileBytes(FileBytes& bytes, const std::string& fileName)
{
    if (bytes.Open(fileName))
        return {};
    return bytes.OutOfMemory() ? PictureFaultText(PictureFault::OutOfMemory) : WhyUnreadable(fileName);
}

PictureStatus DecodeFileBytes(const FileBytes& bytes, PictureFormat format, PictureAlpha alpha,
                              Picture& picture)
{
    const ByteView file = bytes.View();
    Picture decoded;
    PictureStatus status = DecodePicture(file.At(0), file.Size(), format, decoded, alpha);
    // The readers' public interface only: this side of the loader links
    // against their shared library.
    if (bytes.Shortened())
        return {PictureFault::TruncatedPixels, PictureFaultText(PictureFault::TruncatedPixels)};
    if (status.Ok())
        picture = std::move(decoded);
    return status;
}

}  // namespace orvex
