#include "GlTestSupport.h"

#include "Application.h"
#include "sdl/NativeWindow.h"

#include <GL/gl.h>
#include <SDL.h>

#include <ostream>
#include <utility>

using namespace orvex;

DialogRecorder::DialogRecorder()
{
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
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &frame.width, &frame.height);
    frame.rgb.assign(static_cast<std::size_t>(frame.width) * frame.height * 3, 0);
    // The program's own packing and read buffer stay as they were.
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
    glPopClientAttrib();
    glPopAttrib();
    ++frame.count;
}

}  // namespace

const CapturedFrame& LastFrame() { return Captured(); }

Rgb ReadPixel(int x, int y)
{
    const CapturedFrame& frame = Captured();
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
        return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 3;
    return {frame.rgb[at], frame.rgb[at + 1], frame.rgb[at + 2]};
}

void PumpEvents()
{
    SDL_Delay(20);
    Application.ProcessMessages();
}

void SettleEvents()
{
    constexpr int kQuietPolls = 3;
    constexpr int kMostPolls = 100;
    int quiet = 0;
    for (int poll = 0; poll < kMostPolls && quiet < kQuietPolls; ++poll) {
        SDL_Delay(20);
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
            quiet = 0;
            Application.ProcessMessages();
        } else {
            ++quiet;
        }
    }
}

namespace {

void Push(SDL_Event event) { SDL_PushEvent(&event); }

Uint32 FormWindowId(TForm& form) { return SDL_GetWindowID(SdlWindowOf(form.Handle())); }

}  // namespace

void PushKey(TForm& form, int sdlKeycode, unsigned sdlMod, bool repeat)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = FormWindowId(form);
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = sdlKeycode;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
    event.key.keysym.mod = static_cast<Uint16>(sdlMod);
    Push(event);
}

void PushButton(TForm& form, int sdlButton, bool down, int x, int y)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = FormWindowId(form);
    event.button.button = static_cast<Uint8>(sdlButton);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void PushMotion(TForm& form, unsigned sdlButtonMask, int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = FormWindowId(form);
    event.motion.state = sdlButtonMask;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void PushWheel(TForm& form, float preciseY, bool flipped)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = FormWindowId(form);
    event.wheel.y = static_cast<Sint32>(preciseY);
    event.wheel.preciseY = preciseY;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void PushWindowEvent(TForm& form, int sdlWindowEvent, int data1, int data2)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = FormWindowId(form);
    event.window.event = static_cast<Uint8>(sdlWindowEvent);
    event.window.data1 = data1;
    event.window.data2 = data2;
    Push(event);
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
