#include "BenchForm.h"

#include <SDL.h>

#include <unistd.h>

namespace {

// A later pointer move already in the platform's queue, not yet handled.
bool LaterMoveQueued()
{
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1;
}

}  // namespace

void BenchForm::WndProc(TMessage& message)
{
    if (recording && message.Msg == WM_MOUSEMOVE && message.WParam == MK_LBUTTON) {
        ++movesDelivered;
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
    frameLog.reserve(20000);
    recording = true;
}

std::unique_ptr<BenchForm> StartBenchForm(const char* textureFolder)
{
    if (textureFolder && *textureFolder && chdir(textureFolder) != 0)
        textureFolder = nullptr;
    SetDialogSink([](const DialogRecord&) {});
    auto form = std::make_unique<BenchForm>(nullptr);
    form->Create();
    form->RotationTimer->SetEnabled(false);
    form->Show();
    Application.ProcessMessages();
    return form;
}
