// Several forms, each drawing with a WGL context of its own: what one
// draws stays in its own window.
#include "Win32TestSupport.h"

#include "Application.h"
#include "GlSurface.h"
#include "OpenGl.h"

#include <array>
#include <memory>

namespace {

TPixelFormat FormFormat()
{
    TPixelFormat format;
    // DoubleBuffer is needed by the tests: they read GL_BACK and call SwapBuffers.
    format.flags = TPixelFormat::DrawToWindow | TPixelFormat::SupportOpenGL | TPixelFormat::DoubleBuffer;
    format.colorBits = 24;
    format.depthBits = 16;
    return format;
}

// A shown form with a context of its own, current once made.
struct GlForm {
    // Leaves the new context not current; a test calls MakeCurrent before it draws.
    explicit GlForm(int left)
    {
        TFormResource resource = RecordingForm::DefaultResource();
        resource.Left = left;
        form = std::make_unique<RecordingForm>(nullptr, resource);
        form->Show();
        dc = GetDC(form->Handle());
        const int index = ChoosePixelFormat(dc, FormFormat());
        // An index of 0 means no format was found, and then none is set. This must come before
        // CreateContext, because WGL makes a context only for a window that has its pixel format.
        formatSet = index > 0 && SetPixelFormat(dc, index, FormFormat());
        context = CreateContext(dc);
    }
    ~GlForm()
    {
        // The context is let go before it is deleted. Both happen while the window still exists,
        // since the form member is destroyed only after this body.
        if (IsCurrent(context))
            MakeCurrent(nullptr, nullptr);
        DeleteContext(context);
    }

    std::unique_ptr<RecordingForm> form;
    orvex::HDC dc = nullptr;
    bool formatSet = false;
    orvex::HGLRC context = nullptr;
};

// Reads through whichever context is current, so gl's own must be made current first.
std::array<GLubyte, 3> BackBufferCentre(GlForm& gl)
{
    std::array<GLubyte, 3> rgb{};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(gl.form->ClientWidth() / 2, gl.form->ClientHeight() / 2, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

void Clear(float r, float g, float b)
{
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST(Win32Contexts, EachFormDrawsToItsOwnWindow)
{
    GlForm left(20);
    GlForm right(400);
    ASSERT_TRUE(left.formatSet && right.formatSet);
    ASSERT_TRUE(left.context && right.context);
    ASSERT_NE(left.context, right.context);

    ASSERT_TRUE(MakeCurrent(left.dc, left.context));
    Clear(1, 0, 0);
    ASSERT_TRUE(MakeCurrent(right.dc, right.context));
    Clear(0, 1, 0);
    EXPECT_TRUE(IsCurrent(right.context));
    EXPECT_FALSE(IsCurrent(left.context));
    // Only the window the current context draws to swaps.
    EXPECT_FALSE(SwapBuffers(left.dc));
    EXPECT_EQ(BackBufferCentre(right), (std::array<GLubyte, 3>{0, 255, 0}));

    ASSERT_TRUE(MakeCurrent(left.dc, left.context));
    // Still red after the other window was cleared to green. The pixel is read before the swap,
    // since a swap may leave the back buffer undefined.
    EXPECT_EQ(BackBufferCentre(left), (std::array<GLubyte, 3>{255, 0, 0}));
    EXPECT_TRUE(SwapBuffers(left.dc));
    MakeCurrent(nullptr, nullptr);
    EXPECT_FALSE(IsCurrent(left.context));
}

// A window takes one pixel format, once.
TEST(Win32Contexts, SecondPixelFormatIsRefused)
{
    GlForm gl(20);
    ASSERT_TRUE(gl.formatSet);
    // The constructor has already set the window's format, so even the same request must fail.
    EXPECT_FALSE(SetPixelFormat(gl.dc, ChoosePixelFormat(gl.dc, FormFormat()), FormFormat()));
}

// Making a context creates nothing current.
TEST(Win32Contexts, NewContextLeavesTheCurrentOne)
{
    GlForm first(20);
    ASSERT_TRUE(MakeCurrent(first.dc, first.context));
    // Made while the first is current, which is the state that must survive.
    GlForm second(400);
    EXPECT_TRUE(IsCurrent(first.context));
    MakeCurrent(nullptr, nullptr);
}

}  // namespace
