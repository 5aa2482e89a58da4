/*
 * Brings a demo form to a fixed view and checks its textures; the check asks GL, so it needs a
 * current context and comes after the showing.
 */
#include "BareFrame.h"

#include <cstdio>
#include <cstdlib>

void ShowAtBareView(TForm1& demo)
{
    demo.Create();
    demo.RotationTimer->SetEnabled(false);
    demo.Show();
    Application.ProcessMessages();
    demo.Phi = 30.0f;
    demo.Theta = 20.0f;
}

void RequireItsTextures(const TForm1& demo)
{
    // A name that was generated but never bound is not a texture yet, nor is 0.
    for (const GLuint id : demo.GLIds)
        if (!glIsTexture(id)) {
            std::fprintf(stderr, "the demo's textures (tekstura1.bmp to tekstura3.bmp) are not in the working "
                                 "folder; the frame would be drawn untextured\n");
            std::exit(1);
        }
}
