#include "FrameFile.h"
#include "GlForm.h"
#include "OpenGl.h"
#include "ScopedValue.h"

#include <array>
#include <cstddef>
#include <vector>

namespace orvex {

namespace {

// GL rows run from the bottom up and carry alpha; the file wants the top
// row first and three bytes a pixel.
void FlipToRgb(const std::vector<std::uint8_t>& rgba, FrameImage& image)
{
    const std::size_t width = static_cast<std::size_t>(image.width);
    image.rgb.resize(width * image.height * 3);
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* from = &rgba[(static_cast<std::size_t>(image.height - 1 - row)) * width * 4];
        std::uint8_t* to = &image.rgb[static_cast<std::size_t>(row) * width * 3];
        for (std::size_t x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                to[x * 3 + channel] = from[x * 4 + channel];
    }
}

// The packing the read sets, kept and put back one value at a time: a
// core profile has no attribute stacks.
class SavedPacking {
public:
    SavedPacking()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            glGetIntegerv(kNames[i], &values_[i]);
    }
    ~SavedPacking()
    {
        for (std::size_t i = 0; i < kNames.size() - 1; ++i)
            glPixelStorei(kNames[i], values_[i]);
        glReadBuffer(static_cast<GLenum>(values_.back()));
    }
    SavedPacking(const SavedPacking&) = delete;
    SavedPacking& operator=(const SavedPacking&) = delete;

private:
    // The read buffer last.
    static constexpr std::array<GLenum, 5> kNames{GL_PACK_ALIGNMENT, GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS,
                                                  GL_PACK_SKIP_PIXELS, GL_READ_BUFFER};
    std::array<GLint, 5> values_{};
};

// The packing is set so that the rows fill the buffer exactly, whatever
// the program set; its own packing and read buffer are put back.
void ReadBackBuffer(FrameImage& image)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width) * image.height * 4);
    {
        const SavedPacking saved;
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    FlipToRgb(rgba, image);
}

}  // namespace

bool TGlForm::SaveFrame(const std::string& path, std::string* reason)
{
    std::string failure;
    const bool saved = SaveFrameOrExplain(path, failure);
    if (!saved && reason)
        *reason = failure;
    return saved;
}

bool TGlForm::SaveFrameOrExplain(const std::string& path, std::string& reason)
{
    if (!contextMadeCurrent_) {
        reason = "no OpenGL context: there is no frame to save";
        return false;
    }
    // Its frame would be drawn inside the one being drawn, from a scene
    // and a state half done.
    if (drawingFrame_) {
        reason = "cannot save a frame while one is being drawn: SaveFrame was called from DrawScene or DrawOverlay";
        return false;
    }
    if (!CheckFrameFileName(path, reason))
        return false;
    FrameImage image;
    {
        const ScopedValue<FrameImage*> request(frameGrab_, &image);
        RenderFrame();
    }
    if (image.rgb.empty()) {
        reason = "the frame drawn could not be read back";
        return false;
    }
    return WriteFrameFile(path, image, reason);
}

// Runs between the frame's last drawing and its swap, which may leave the
// back buffer undefined.
void TGlForm::GrabRequestedFrame()
{
    if (!frameGrab_ || !IsCurrent(RenderingContext))
        return;
    frameGrab_->width = ClientWidth();
    frameGrab_->height = ClientHeight();
    if (frameGrab_->width > 0 && frameGrab_->height > 0)
        ReadBackBuffer(*frameGrab_);
}

}  // namespace orvex
