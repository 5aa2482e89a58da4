// Shared pieces of the GL tests: a real application and window system, a
// recorder of message boxes and of platform steps, pixels read back, and
// (SDL back-end) SDL events pushed through the real event translation.
#pragma once

#include "Dialogs.h"
#include "Form.h"
#include "Trace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace orvex;

// Records every message box instead of showing it.
class DialogRecorder {
public:
    DialogRecorder();
    ~DialogRecorder();
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    std::vector<DialogRecord> records;
    std::vector<std::string> Texts() const;
};

// Records the platform's ordered steps (context release, quit, ...), the
// swaps of finished frames left out.
class TraceRecorder {
public:
    TraceRecorder();
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    std::vector<std::string> steps;

private:
    TraceObserver previous_;
};

struct Rgb {
    int r;
    int g;
    int b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

// The last frame presented, read from the back buffer just before its
// swap: bottom row first, 3 bytes a pixel.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    int count = 0;  // frames presented so far
};
const CapturedFrame& LastFrame();
// A pixel of the last frame, (0, 0) the bottom-left corner as in GL.
Rgb ReadPixel(int x, int y);

// Processes every event waiting, after giving the X server time to answer.
void PumpEvents();

// Processes events (and due timers) until the window system has had
// nothing more to say for a while, so that the late answers to a window
// being shown (its expose and size) do not fall into the next step of a
// test on a busy machine.
void SettleEvents();

// Creates the form, runs its creation step and shows its window, with
// every box recorded; the form is freed by the unique_ptr.
template <class FormClass>
std::unique_ptr<FormClass> MakeShownForm()
{
    auto form = std::make_unique<FormClass>(nullptr);
    form->Create();
    form->Show();
    return form;
}

// The window system's side, one file per back-end (SdlTestEvents.cpp,
// Win32TestEvents.cpp).
struct DrawableSize {
    int width = 0;
    int height = 0;
};
// The surfaces are offscreen pbuffers (headless), which draw into a back
// buffer alone: GL does not call them double-buffered.
bool DrawsOffscreen();
// The client area the current context draws to.
DrawableSize CurrentDrawableSize();
// The window system has events or messages waiting for the program.
bool NativeEventsWaiting();
// The thread draws with some GL context, as the window system tells.
bool AnyContextCurrent();
// The window's title as the window system shows it, UTF-8.
std::string NativeCaption(TForm& form);
// Queues what the window system sends when the form's window is to be
// painted again, or when the user asks to close it.
void PushExpose(TForm& form);
void PushCloseRequest(TForm& form);

// SDL events for the form's window, sent through the real translation
// (SDL back-end only).
void PushKey(TForm& form, int sdlKeycode, unsigned sdlMod = 0, bool repeat = false);
void PushButton(TForm& form, int sdlButton, bool down, int x, int y);
void PushMotion(TForm& form, unsigned sdlButtonMask, int x, int y);
void PushWheel(TForm& form, float preciseY, bool flipped = false);
void PushWindowEvent(TForm& form, int sdlWindowEvent, int data1 = 0, int data2 = 0);

// Starts the application once for the whole test program.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};
