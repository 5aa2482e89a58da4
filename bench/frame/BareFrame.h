// The demo form shown at the view that BareFrameCalls draws, for the
// benchmarks that measure its frame against those calls.
#pragma once

#include "BareFrameCalls.h"
#include "Unit1.h"

#include <memory>

// Shows the demo form, its spin stopped so that nothing but the benchmark
// draws, at the view BareFrameCalls draws; its boxes are swallowed.
void ShowAtBareView(TForm1& demo);

// Ends the program with a reason unless the demo made its three textures:
// the demo loads them from the working folder, and without them it draws
// a cheaper, untextured frame than the one measured against.
void RequireItsTextures(const TForm1& demo);

// The demo form (or a form derived from it) made and shown so, textured.
template <typename Form = TForm1>
std::unique_ptr<Form> StartDemoAtBareView()
{
    SetDialogSink([](const DialogRecord&) {});
    auto demo = std::make_unique<Form>(nullptr);
    ShowAtBareView(*demo);
    RequireItsTextures(*demo);
    return demo;
}
