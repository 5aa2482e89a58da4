// Text over the scene: a turning square, and in the overlay the frame's
// timing and a line of Polish, on a dark band drawn in window pixels.
#include <orvex/Orvex.h>

#include <cstdio>
#include <string>

using namespace orvex;

class TOverlayForm : public TOrvex {
public:
    explicit TOverlayForm(TComponent* owner) : TOrvex(owner) {}

    void Create() override
    {
        TOrvex::Create();
        SetKolorTla(0x00402010);
        StartFreeRotation(5.0f, 2.0f, 0.0f);
    }

    void DrawScene() override
    {
        glColor3ub(0, 160, 255);
        glBegin(GL_QUADS);
        glNormal3f(0.0f, 0.0f, 1.0f);
        glVertex3f(-1.0f, -1.0f, 0.0f);
        glVertex3f(1.0f, -1.0f, 0.0f);
        glVertex3f(1.0f, 1.0f, 0.0f);
        glVertex3f(-1.0f, 1.0f, 0.0f);
        glEnd();
    }

    void SetupLights() override { glEnable(GL_LIGHT0); }

    // Pixels from the client area's top-left corner; the framework puts
    // the GL state back after this, so nothing here needs undoing.
    void DrawOverlay() override
    {
        const int margin = 6;
        const int lines = 2;
        DrawBand(0, 0, ClientWidth(), 2 * margin + lines * TextLineHeight());

        char timing[64];
        std::snprintf(timing, sizeof timing, "Klatka: %.2f ms, %d klatek/s", FrameTime(), FramesPerSecond());
        DrawTextLine(margin, margin, timing, 0x00FFFFFF);
        DrawTextLine(margin, margin + TextLineHeight(), "Zażółć gęślą jaźń", 0x0000D0FF);
    }

    void ShowAbout() override { ShowInformationBox(Handle(), "Tekst na scenie", "O programie"); }

private:
    // A half-transparent black band, blended as the overlay blends.
    static void DrawBand(int left, int top, int right, int bottom)
    {
        glColor4f(0.0f, 0.0f, 0.0f, 0.6f);
        glBegin(GL_QUADS);
        glVertex2i(left, top);
        glVertex2i(left, bottom);
        glVertex2i(right, bottom);
        glVertex2i(right, top);
        glEnd();
    }
};

TOverlayForm* OverlayForm = nullptr;

int main()
{
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(OverlayForm);
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
