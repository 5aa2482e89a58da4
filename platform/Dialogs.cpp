#include "Dialogs.h"

#include "Application.h"
#include "sdl/BoxSignals.h"
#include "sdl/ModalInput.h"
#include "sdl/NativeWindow.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

namespace orvex {

namespace {

DialogSink& Sink()
{
    static DialogSink sink;
    return sink;
}

Uint32 BoxFlags(DialogRecord::Kind kind)
{
    switch (kind) {
    case DialogRecord::Kind::Error:
        return SDL_MESSAGEBOX_ERROR;
    case DialogRecord::Kind::Information:
        return SDL_MESSAGEBOX_INFORMATION;
    case DialogRecord::Kind::Message:
        break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

void PrintBox(const DialogRecord& record)
{
    std::fprintf(stderr, "%s: %s\n", record.title.c_str(), record.text.c_str());
}

// A modal box with one OK button that both Enter and Esc dismiss. Where no
// box can be shown (no display) the text goes to stderr; a box closed by a
// signal was seen.
void ShowBox(const DialogRecord& record)
{
    SDL_MessageBoxButtonData ok{};
    ok.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    ok.buttonid = 0;
    ok.text = "OK";

    SDL_MessageBoxData data{};
    data.flags = BoxFlags(record.kind);
    data.window = record.owner ? record.owner->sdl : nullptr;
    data.title = record.title.c_str();
    data.message = record.text.c_str();
    data.numbuttons = 1;
    data.buttons = &ok;

    int pressed = 0;
    if ((SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_ShowMessageBox(&data, &pressed) != 0) && !EndSignalled())
        PrintBox(record);
}

// A quit queued by a signal that came before the box could open.
bool QuitQueued() { return SDL_HasEvent(SDL_QUIT) == SDL_TRUE; }

// The box is modal for the whole program (the sink's stand-in too): input
// meanwhile is dropped, and SIGTERM or SIGINT close it and end the program
// instead of waiting for it. Once ending, no box opens; its text goes to
// stderr.
void Deliver(const DialogRecord& record)
{
    const BoxSignalScope signals;
    const ModalInput input;
    if (EndSignalled() || QuitQueued()) {
        PrintBox(record);
        Application.Terminate();
        return;
    }
    if (Sink())
        Sink()(record);
    else
        ShowBox(record);
    if (EndSignalled())
        Application.Terminate();
}

}  // namespace

DialogSink SetDialogSink(DialogSink sink) { return std::exchange(Sink(), std::move(sink)); }

void ShowMessage(const std::string& text)
{
    Deliver({DialogRecord::Kind::Message, Application.Title, text, nullptr});
}

void ShowInformationBox(HWND owner, const std::string& text, const std::string& title)
{
    Deliver({DialogRecord::Kind::Information, title, text, owner});
}

void ShowErrorBox(const std::string& text, const std::string& title)
{
    Deliver({DialogRecord::Kind::Error, title, text, nullptr});
}

}  // namespace orvex
