// Saves a frame of the demo form as a picture file (PNG, BMP, TGA or JPEG by
// the name's extension): the demo's own TForm1,
// created in the working folder (where it finds its textures), shown, left
// to spin for two seconds to a view of three faces, then saved by the form
// itself from the frame it draws.
//   demoshot OUT.png
#include "Unit1.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Spin(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end)
        Application.HandleMessage(10);
}

int Save(const std::string& path)
{
    Application.CreateForm(Form1);
    Form1->Show();
    Spin(std::chrono::milliseconds(2000));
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
        Application.Initialize();
        status = Save(arguments[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demoshot: %s\n", e.what());
    }
    Application.Finalize();
    return status;
}
