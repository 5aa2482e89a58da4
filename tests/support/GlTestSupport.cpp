/*
 * Copies each frame's back buffer at its SwapBuffers step into one process-wide CapturedFrame,
 * which LastFrame and ReadPixel serve. SetUp installs the trace observer that does this; a
 * TraceRecorder takes its place for a while but forwards the steps, so capture goes on. PumpEvents
 * and SettleEvents run the application's messages between a test's steps.
 */
#include "GlTestSupport.h"

#include "Application.h"
#include "OpenGl.h"

#include <chrono>
#include <ostream>
#include <thread>
#include <utility>

using namespace orvex;

DialogRecorder::DialogRecorder()
{
    // The sink holds this object's address, so the destructor must clear it.
    SetDialogSink([this](const DialogRecord& record) { records.push_back(record); });
}

DialogRecorder::~DialogRecorder() { SetDialogSink({}); }

std::vector<std::string> DialogRecorder::Texts() const
{
    std::vector<std::string> texts;
    for (const DialogRecord& record : records)
        texts.push_back(record.text);
    return texts;
}

TraceRecorder::TraceRecorder()
{
    // The observer found here is called in turn and put back by the destructor, so nested
    // recorders must end in reverse order of creation.
    previous_ = SetTraceObserver([this](const std::string& step) {
        if (step != "SwapBuffers")
            steps.push_back(step);
        if (previous_)
            previous_(step);
    });
}

TraceRecorder::~TraceRecorder() { SetTraceObserver(previous_); }

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

namespace {

CapturedFrame& Captured()
{
    static CapturedFrame frame;
    return frame;
}

void CaptureBackBuffer()
{
    CapturedFrame& frame = Captured();
    const DrawableSize size = CurrentDrawableSize();
    frame.width = size.width;
    frame.height = size.height;
    frame.rgb.assign(static_cast<std::size_t>(frame.width) * frame.height * 3, 0);
    // The program's own packing and read buffer stay as they were; kept
    // one value at a time, for a core profile has no attribute stacks.
    GLint readBuffer = GL_BACK;
    GLint alignment = 4;
    GLint rowLength = 0;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glReadBuffer(GL_BACK);
    // Rows must be packed tightly: at alignment 4 a row of 5 pixels takes 16 bytes, not 15, which
    // would overrun rgb and shift ReadPixel's offsets.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
    glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glReadBuffer(static_cast<GLenum>(readBuffer));
    ++frame.count;
}

}  // namespace

const CapturedFrame& LastFrame() { return Captured(); }

Rgb ReadPixel(int x, int y)
{
    const CapturedFrame& frame = Captured();
    // No captured byte is negative, so -1 marks a pixel outside the frame, or any pixel before the
    // first capture.
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
        return {-1, -1, -1};
    // In a frame 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 3 = 27.
    const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 3;
    return {frame.rgb[at], frame.rgb[at + 1], frame.rgb[at + 2]};
}

namespace {

void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

}  // namespace

void PumpEvents()
{
    Pause();
    Application.ProcessMessages();
}

void SettleEvents()
{
    constexpr int kQuietPolls = 3;
    constexpr int kMostPolls = 100;
    int quiet = 0;
    // Ends after three quiet polls in a row; the cap of 100 keeps a window that never falls quiet
    // from hanging the test.
    for (int poll = 0; poll < kMostPolls && quiet < kQuietPolls; ++poll) {
        Pause();
        if (NativeEventsWaiting()) {
            quiet = 0;
            Application.ProcessMessages();
        } else {
            ++quiet;
        }
    }
}

void ApplicationEnvironment::SetUp()
{
    Application.Initialize();
    SetTraceObserver([](const std::string& step) {
        if (step == "SwapBuffers")
            CaptureBackBuffer();
    });
}

void ApplicationEnvironment::TearDown() { Application.Finalize(); }
