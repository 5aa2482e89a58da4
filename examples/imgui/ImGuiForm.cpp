#include "ImGuiForm.h"

#include <orvex/NativeAccess.h>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl2.h>
#include <imgui_impl_sdl.h>

using namespace orvex;

namespace {

bool IsPointerEvent(Uint32 type)
{
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

bool IsKeyboardEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

// ImGui's default font has ASCII only: the panel speaks Polish.
void LoadFont()
{
    static const ImWchar kLatin[] = {0x0020, 0x017F, 0};
    ImGuiIO& io = ImGui::GetIO();
    if (!io.Fonts->AddFontFromFileTTF("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 15.0f, nullptr, kLatin))
        io.Fonts->AddFontDefault();
}

}  // namespace

TImGuiForm::TImGuiForm(TComponent* owner, TFormResource resource) : TOrvex(owner, std::move(resource)) {}

TImGuiForm::~TImGuiForm()
{
    if (!started_)
        return;
    SetNativeEventFilter(nullptr);
    // The context is still this form's: TOrvex's destructor releases it.
    MakeOwnContextCurrent();
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void TImGuiForm::Create()
{
    TOrvex::Create();
    auto* window = static_cast<SDL_Window*>(NativeWindowOf(*this));
    void* context = NativeContextOf(RenderingContext);
    if (!window || !context)
        return;
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
    LoadFont();
    started_ = ImGui_ImplSDL2_InitForOpenGL(window, context) && ImGui_ImplOpenGL2_Init();
    if (!started_)
        return;
    SetNativeEventFilter([this](void* event) { return TakesEvent(*static_cast<SDL_Event*>(event)); });
}

bool TImGuiForm::TakesEvent(const SDL_Event& event)
{
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool taken = (IsPointerEvent(event.type) && io.WantCaptureMouse) ||
                       (IsKeyboardEvent(event.type) && io.WantCaptureKeyboard);
    // There is no render loop: what ImGui took is shown by a frame of its
    // own, unless the turning view draws the next one anyway.
    if (taken && !RotationTimer->Enabled())
        RenderFrame();
    return taken;
}

void TImGuiForm::DrawOverlay()
{
    if (!started_)
        return;
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    BuildInterface();
    ImGui::Render();
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
}

void TImGuiForm::RenderFrame()
{
    TOrvex::RenderFrame();
    // The frames that the changes draw apply none of their own.
    if (applying_)
        return;
    struct Applying {
        bool& flag;
        explicit Applying(bool& f) : flag(f) { flag = true; }
        ~Applying() { flag = false; }
    } applying(applying_);
    ApplyInterfaceChanges();
}
