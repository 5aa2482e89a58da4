#include "ImGuiForm.h"

#include "ImGuiSdl.h"

#include <orvex/NativeAccess.h>

#include <imgui.h>
#include <imgui_impl_opengl2.h>

using namespace orvex;

TImGuiForm::TImGuiForm(TComponent* owner, TFormResource resource) : TOrvex(owner, std::move(resource)) {}

TImGuiForm::~TImGuiForm()
{
    if (!started_)
        return;
    SetNativeEventFilter(nullptr);
    // The context is still this form's: TOrvex's destructor releases it.
    MakeOwnContextCurrent();
    ImGui_ImplOpenGL2_Shutdown();
    StopImGuiSdl();
}

void TImGuiForm::Create()
{
    TOrvex::Create();
    started_ = StartImGuiSdl(*this) && ImGui_ImplOpenGL2_Init();
    if (!started_)
        return;
    SetNativeEventFilter([this](void* event) { return TakesEvent(*static_cast<SDL_Event*>(event)); });
}

bool TImGuiForm::TakesEvent(const SDL_Event& event)
{
    const bool taken = ImGuiTakesEvent(event);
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
    StartImGuiSdlFrame();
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
