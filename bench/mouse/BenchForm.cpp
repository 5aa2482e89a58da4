/*
 * Records what a left drag does to the demo form: WndProc counts the moves and RenderFrame logs
 * the frames, each passing the work on to TForm1. Nothing is recorded until StartRecord clears the
 * old figures and sets the flag.
 */
#ifdef _WIN32
#include <windows.h>
#else
#include <SDL.h>
#endif

#include "BenchForm.h"

#include <filesystem>

namespace {

// A later pointer move already in the platform's queue, not yet handled.
bool LaterMoveQueued()
{
#ifdef _WIN32
    MSG message;
    return PeekMessageW(&message, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE) != 0;
#else
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1;
#endif
}

}  // namespace

void BenchForm::WndProc(TMessage& message)
{
    // An exact match: a move with Shift, Ctrl or another button also held is not counted.
    if (recording && message.Msg == WM_MOUSEMOVE && message.WParam == MK_LBUTTON) {
        ++movesDelivered;
        // Asked before TForm1 handles the move, so that moves arriving during the handling do not
        // count.
        if (LaterMoveQueued())
            ++movesAlreadyReplaced;
    }
    TForm1::WndProc(message);
}

void BenchForm::RenderFrame()
{
    const auto start = Clock::now();
    TForm1::RenderFrame();
    if (recording)
        frameLog.push_back({start, Clock::now(), LastMouseX, LastMouseY, DPhi, DTheta});
}

void BenchForm::StartRecord()
{
    movesDelivered = 0;
    movesAlreadyReplaced = 0;
    frameLog.clear();
    // Room for 20000 frames up front keeps reallocation out of the drag being measured.
    frameLog.reserve(20000);
    recording = true;
}

std::unique_ptr<BenchForm> StartBenchForm(const char* textureFolder)
{
    if (textureFolder && *textureFolder) {
        // With the error code a missing folder does not throw; the form then starts in the current
        // one.
        std::error_code error;
        std::filesystem::current_path(textureFolder, error);
    }
    SetDialogSink([](const DialogRecord&) {});
    auto form = std::make_unique<BenchForm>(nullptr);
    form->Create();
    form->RotationTimer->SetEnabled(false);
    form->Show();
    Application.ProcessMessages();
    return form;
}
