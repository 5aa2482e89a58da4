#include "ImGuiSdl.h"

#include <orvex/NativeAccess.h>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

using namespace orvex;

namespace {

bool IsPointerEvent(Uint32 type)
{
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

bool IsKeyboardEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

bool StartImGuiSdl(const TGlForm& form)
{
    auto* window = static_cast<SDL_Window*>(NativeWindowOf(form));
    void* context = NativeContextOf(form.RenderingContext);
    if (!window || !context)
        return false;
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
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
