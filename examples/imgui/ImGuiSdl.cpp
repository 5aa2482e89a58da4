#include "ImGuiSdl.h"

#include <orvex/NativeAccess.h>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <cstdio>
#include <string>

using namespace orvex;

namespace {

bool IsPointerEvent(Uint32 type)
{
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

bool IsKeyboardEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

const char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Each two bytes long in UTF-8, as CodeOfTwoByteLetter reads them.
const char kPolishLetters[] = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

// ImGui asserts on a font file it cannot open, rather than returning null:
// whether it is there is asked first.
bool FontFileReadable()
{
    std::FILE* file = std::fopen(kFontFile, "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// ImGui's own font ends with Latin-1, which has none of ą, ć, ę, ł, ń, ś,
// ź, ż: the panels speak Polish. Latin Extended-A holds them.
void LoadPanelFont()
{
    static const ImWchar kLatin[] = {0x0020, 0x017F, 0};
    ImGuiIO& io = ImGui::GetIO();
    if (FontFileReadable() && io.Fonts->AddFontFromFileTTF(kFontFile, 15.0f, nullptr, kLatin))
        return;
    std::fprintf(stderr, "%s is missing (install fonts-dejavu-core): ImGui's own font lacks most Polish letters\n", kFontFile);
    io.Fonts->AddFontDefault();
}

ImWchar CodeOfTwoByteLetter(const char* utf8)
{
    return static_cast<ImWchar>(((utf8[0] & 0x1F) << 6) | (utf8[1] & 0x3F));
}

}  // namespace

bool StartImGuiSdl(const TGlForm& form)
{
    auto* window = static_cast<SDL_Window*>(NativeWindowOf(form));
    void* context = NativeContextOf(form.RenderingContext);
    if (!window || !context)
        return false;
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
    LoadPanelFont();
    return ImGui_ImplSDL2_InitForOpenGL(window, context);
}

bool ImGuiTakesEvent(const SDL_Event& event)
{
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return (IsPointerEvent(event.type) && io.WantCaptureMouse) ||
           (IsKeyboardEvent(event.type) && io.WantCaptureKeyboard);
}

void StartImGuiSdlFrame()
{
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void StopImGuiSdl()
{
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void TellLettersLacking()
{
    const ImFont* font = ImGui::GetFont();
    std::string lacking;
    for (const char* letter = kPolishLetters; *letter; letter += 2)
        if (!font->FindGlyphNoFallback(CodeOfTwoByteLetter(letter)))
            lacking.append(letter, 2);
    std::printf("font lacks %s\n", lacking.empty() ? "nothing" : lacking.c_str());
    std::fflush(stdout);
}
