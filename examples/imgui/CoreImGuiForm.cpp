#include "CoreImGuiForm.h"

#include "ImGuiSdl.h"

#include <orvex/NativeAccess.h>
#include <orvex/OpenGl.h>
#include <orvex/Timer.h>

#include <cstdio>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

using namespace orvex;

namespace {

TFormResource CoreImGuiResource()
{
    TFormResource resource;
    resource.Width = 640;
    resource.Height = 480;
    resource.Caption = "Orvex ImGui core: GL 3.3";
    return resource;
}

}  // namespace

TCoreImGuiForm::TCoreImGuiForm(TComponent* owner) : TGlForm(owner, CoreImGuiResource()) {}

TCoreImGuiForm::~TCoreImGuiForm()
{
    if (!started_)
        return;
    SetNativeEventFilter(nullptr);
    // The context is still this form's: TGlForm's destructor releases it.
    MakeOwnContextCurrent();
    ImGui_ImplOpenGL3_Shutdown();
    StopImGuiSdl();
}

TGlRequest TCoreImGuiForm::GlRequest() const
{
    TGlRequest request;
    request.MajorVersion = 3;
    request.MinorVersion = 3;
    request.Profile = TGlProfile::Core;
    request.ForwardCompatible = true;
    request.Samples = 4;
    request.DepthBits = 24;
    request.Required = true;
    return request;
}

void TCoreImGuiForm::Create()
{
    TGlForm::Create();
    started_ = StartImGuiSdl(*this) && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!started_)
        return;
    SetNativeEventFilter([](void* event) { return ImGuiTakesEvent(*static_cast<SDL_Event*>(event)); });
    // ImGui 1.86's SDL2 back-end reads the pointer and its buttons when a
    // frame starts: frames follow one another, as in a turning scene, so
    // that a drag is seen through to its end.
    auto* frames = new TTimer(this);
    frames->SetInterval(16);
    frames->OnTimer = [this](TObject*) { Invalidate(); };
}

void TCoreImGuiForm::DrawFrame()
{
    glClearColor(brightness_, brightness_, brightness_, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!started_)
        return;
    ImGui_ImplOpenGL3_NewFrame();
    StartImGuiSdlFrame();
    BuildPanel();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void TCoreImGuiForm::BuildPanel()
{
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
    ImGui::Begin("Kontekst", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
    ImGui::TextUnformatted(DescribeGlContext(GlContextInfo()).c_str());
    ImGui::Text("Klatka: %.2f ms, %d klatek/s", FrameTime(), FramesPerSecond());
    ImGui::SliderFloat("Jasność tła", &brightness_, 0.0f, 1.0f);
    TellLayout();
    ImGui::End();
}

// For scripts that drive the panel (the tests do): where the slider and
// the panel lie, as "control NAME LEFT TOP WIDTH HEIGHT" lines on stdout,
// once the panel has its size (its second frame), and the letters its
// font lacks.
void TCoreImGuiForm::TellLayout()
{
    if (layoutTold_ || ++panelFrames_ < 2)
        return;
    layoutTold_ = true;
    const ImVec2 slider = ImGui::GetItemRectMin();
    const ImVec2 sliderEnd(slider.x + ImGui::CalcItemWidth(), ImGui::GetItemRectMax().y);
    const ImVec2 panel = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    std::printf("control brightness %d %d %d %d\n", int(slider.x), int(slider.y), int(sliderEnd.x - slider.x),
                int(sliderEnd.y - slider.y));
    std::printf("control panel %d %d %d %d\n", int(panel.x), int(panel.y), int(size.x), int(size.y));
    TellLettersLacking();
}
