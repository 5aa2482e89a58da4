/*
 * Saves a frame in three steps, name check, encoding in memory and writing, where the first
 * failure ends the work and gives its reason.
 */
#include "FrameFile.h"

#include "FrameEncoding.h"
#include "WholeFile.h"

namespace orvex {

bool CheckFrameFileName(const std::string& path, std::string& reason)
{
    if (FrameFormatOfPath(path) != FrameFormat::Unknown)
        return true;
    reason = "cannot save a frame as " + path + ": the name must end in .png, .bmp, .tga, .jpg or .jpeg";
    return false;
}

bool WriteFrameFile(const std::string& path, const FrameImage& image, std::string& reason)
{
    if (!CheckFrameFileName(path, reason))
        return false;
    const FrameFormat format = FrameFormatOfPath(path);
    std::vector<unsigned char> bytes;
    // Encoded in full before the write begins, so a failure here leaves an existing file as it
    // was.
    if (!EncodeFrame(image, format, bytes)) {
        reason = std::string("cannot encode the frame as ") + FrameFormatName(format);
        return false;
    }
    return WriteWholeFile(path, bytes, reason);
}

}  // namespace orvex
