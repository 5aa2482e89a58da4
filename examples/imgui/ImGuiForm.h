// A TOrvex form with Dear ImGui beside its scene: ImGui's SDL2 back-end is
// given the form's SDL window and GL context and sees every SDL event
// before the platform does; ImGui draws in the form's overlay. What ImGui
// wants (the pointer over its windows, the keyboard in its text fields)
// goes no further; the rest reaches the form as window messages, so the
// mouse turns the scene wherever no ImGui window is.
#pragma once

#include <orvex/Orvex.h>

union SDL_Event;

class TImGuiForm : public orvex::TOrvex {
public:
    explicit TImGuiForm(orvex::TComponent* owner, orvex::TFormResource resource = {});
    ~TImGuiForm() override;

    // ImGui starts once the form's window and context are final.
    void Create() override;
    // One ImGui frame over the scene: BuildInterface, then ImGui's drawing.
    void DrawOverlay() override;
    // ImGui's changes, once the frame that made them is presented.
    void RenderFrame() override;

protected:
    // The windows and widgets of one ImGui frame.
    virtual void BuildInterface() = 0;
    // Changes asked for in BuildInterface that draw a frame themselves
    // (SetKolorTla, SetMgla, ...): they may not run inside a frame.
    virtual void ApplyInterfaceChanges() {}

private:
    bool TakesEvent(const SDL_Event& event);

    bool started_ = false;
    bool applying_ = false;
};
