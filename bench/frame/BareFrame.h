// The GL calls of one frame of the demo, written out by hand with no form
// around them: the reference its frame is measured against, on every
// window system. The caller swaps.
#pragma once

#include "Unit1.h"

#include <memory>

// Draws the demo's scene at Phi 30, Theta 20 with the three textures.
void BareFrameCalls(const GLuint* ids);

// Shows the demo form, its spin stopped so that nothing but the benchmark
// draws, at the view BareFrameCalls draws; its boxes are swallowed.
void ShowAtBareView(TForm1& demo);

// The demo form (or a form derived from it) made and shown so.
template <typename Form = TForm1>
std::unique_ptr<Form> StartDemoAtBareView()
{
    SetDialogSink([](const DialogRecord&) {});
    auto demo = std::make_unique<Form>(nullptr);
    ShowAtBareView(*demo);
    return demo;
}
