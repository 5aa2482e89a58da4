// A core-profile form with a Dear ImGui panel, drawn by ImGui's OpenGL 3
// back-end into the form's GL 3.3 core context (4 samples): the context
// the form got, the frame's timing, and a slider for the background's
// brightness. ImGui's SDL2 back-end sees every SDL event first; what it
// does not want reaches the form (Esc closes it).
#pragma once

#include <orvex/GlForm.h>

class TCoreImGuiForm : public orvex::TGlForm {
public:
    explicit TCoreImGuiForm(orvex::TComponent* owner);
    ~TCoreImGuiForm() override;

    orvex::TGlRequest GlRequest() const override;
    void Create() override;
    void DrawFrame() override;

private:
    void BuildPanel();
    void TellLayout();

    bool started_ = false;
    bool layoutTold_ = false;
    int panelFrames_ = 0;
    float brightness_ = 0.15f;
};
