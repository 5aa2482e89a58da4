// Modal message boxes: SDL's box, shown by a helper process, with the
// program's input and its end signals held while it is open.
#include "BoxSignals.h"
#include "EndSignals.h"
#include "ModalInput.h"
#include "NativeWindow.h"

#include <memory>
#include <vector>

namespace orvex::sdl {

namespace {

// What an open box holds, in the order it takes it.
struct OpenBox {
    BoxSignalScope signals;
    ModalInput input;
};

// BeginModalBox and EndModalBox pair up; the pairs may nest.
std::vector<std::unique_ptr<OpenBox>>& OpenBoxes()
{
    static std::vector<std::unique_ptr<OpenBox>> boxes;
    return boxes;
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

}  // namespace

void BeginModalBox() { OpenBoxes().push_back(std::make_unique<OpenBox>()); }

void EndModalBox()
{
    if (!OpenBoxes().empty())
        OpenBoxes().pop_back();
}

bool EndRequested() { return EndSignalled(); }

bool BoxClosedByEndRequest() { return EndSignalled(); }

// One OK button that both Enter and Esc dismiss.
bool ShowNativeBox(const DialogRecord& record)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    SDL_MessageBoxButtonData ok{};
    ok.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    ok.buttonid = 0;
    ok.text = "OK";

    SDL_MessageBoxData data{};
    data.flags = BoxFlags(record.kind);
    data.window = SdlWindowOf(record.owner);
    data.title = record.title.c_str();
    data.message = record.text.c_str();
    data.numbuttons = 1;
    data.buttons = &ok;

    int pressed = 0;
    return SDL_ShowMessageBox(&data, &pressed) == 0;
}

}  // namespace orvex::sdl
