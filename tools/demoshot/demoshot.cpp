// Saves a frame of the demo form as a picture file (PNG, BMP, TGA or JPEG by
// the name's extension): the demo's own TForm1,
// created in the working folder (where it finds its textures), shown, left
// to spin for 200 ticks of its rotation timer (two seconds when none comes
// late) to a view of three faces, then saved by the form itself from the
// frame it draws. Counting ticks, not time, makes the same picture on a
// busy machine and an idle one, on any window system.
// On Linux it draws offscreen, on the headless window system, unless
// ORVEX_WINDOW_SYSTEM names one: no display is needed. On Windows it draws
// in a window.
//   demoshot OUT.png
#include "Unit1.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSpinTicks = 200;

// The rotation stands still only once the form lets it go, which the demo
// never does: the ticks always come.
void Spin(int ticks)
{
    int ticked = 0;
    const auto turn = Form1->RotationTimer->OnTimer;
    Form1->RotationTimer->OnTimer = [&](TObject* sender) {
        turn(sender);
        ++ticked;
    };
    while (ticked < ticks)
        Application.HandleMessage(-1);
    Form1->RotationTimer->OnTimer = turn;
}

int Save(const std::string& path)
{
    Application.CreateForm(Form1);
    Form1->Show();
    Spin(kSpinTicks);
    std::string reason;
    if (!Form1->SaveFrame(path, &reason)) {
        std::fprintf(stderr, "demoshot: %s\n", reason.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // In UTF-8 on every system, as SaveFrame takes names.
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: demoshot OUT.png|OUT.bmp|OUT.tga|OUT.jpg\n");
        return 2;
    }
    int status = 1;
    try {
#ifndef _WIN32
        // Windows has no headless window system: there the frame is drawn in
        // a window.
        if (!std::getenv("ORVEX_WINDOW_SYSTEM"))
            Application.UseWindowSystem(TWindowSystem::Headless);
#endif
        Application.Initialize();
        status = Save(arguments[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demoshot: %s\n", e.what());
    }
    Application.Finalize();
    return status;
}
