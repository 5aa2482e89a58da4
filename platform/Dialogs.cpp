#include "Dialogs.h"

#include "Application.h"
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

// A modal box with one OK button that both Enter and Esc dismiss. Where no
// box can be shown (no display) the text goes to stderr.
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
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_ShowMessageBox(&data, &pressed) != 0)
        std::fprintf(stderr, "%s: %s\n", record.title.c_str(), record.text.c_str());
}

void Deliver(DialogRecord record)
{
    if (Sink())
        Sink()(record);
    else
        ShowBox(record);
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
