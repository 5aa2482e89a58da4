/*
 * Draws one frame through a form and through bare GL calls, and checks beforehand that both sides
 * use a framebuffer object of kFrameSamples samples. The check arms a probe that the form's next
 * DrawScene answers and clears, so later frames skip the reading.
 */
#include "MultisampledFrame.h"

TGlRequest MultisampledDemo::GlRequest() const
{
    TGlRequest request = TForm1::GlRequest();
    request.Samples = kFrameSamples;
    return request;
}

void MultisampledDemo::DrawScene()
{
    if (probe) {
        drawn = SamplesDrawnNow();
        probe = false;
    }
    TForm1::DrawScene();
}

namespace {

std::string Shortfall(const char* side, const DrawnSamples& drawn)
{
    // Tested before the count: a window with 4 samples of its own still fails.
    if (!drawn.intoFramebufferObject)
        return std::string(side) + " is drawn into the window, not a framebuffer object";
    if (drawn.samples != kFrameSamples)
        return std::string(side) + " is drawn with " + std::to_string(drawn.samples) + " samples, not " +
               std::to_string(kFrameSamples);
    return "";
}

}  // namespace

std::string SamplesShortfall(MultisampledDemo& demo, BareMultisampleTarget& bare)
{
    if (!bare.Refusal().empty())
        return "the bare side's framebuffer: " + bare.Refusal();
    demo.probe = true;
    MultisampledFrameworkFrame(demo);
    // Still set means DrawScene never ran, so drawn holds nothing from this frame.
    if (demo.probe)
        return "the form drew no frame";
    bare.BindForFrame();
    // Read between bind and resolve, while the bare target is still the one bound for drawing.
    const DrawnSamples bareDrawn = SamplesDrawnNow();
    bare.ResolveIntoWindow();
    const std::string ours = Shortfall("the form's frame", demo.drawn);
    return ours.empty() ? Shortfall("the bare frame", bareDrawn) : ours;
}

void MultisampledFrameworkFrame(MultisampledDemo& demo)
{
    demo.RenderFrame();
    glFinish();
}

void MultisampledBareFrame(BareMultisampleTarget& bare, const GLuint* ids)
{
    bare.BindForFrame();
    BareFrameCalls(ids);
    bare.ResolveIntoWindow();
}
