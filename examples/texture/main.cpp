// orvex-texture [PICTURE]: a BMP, TGA, JPEG or PNG file on a spinning square
// (tekstura1.bmp in the working folder when none is named).
// orvex-texture --thumbnail OUT PICTURE: writes OUT, a 256 x 256 picture of
// the square as the window first shows it, drawn offscreen on the headless
// window system: no window opens and no display is needed. OUT's extension
// names the format (.png, .bmp, .tga, .jpg). Status 0 when OUT was written.
#include "TextureForm.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace orvex;

TTextureForm* TextureForm = nullptr;

namespace {

constexpr int kThumbnailSide = 256;

int ShowPicture()
{
    Application.Initialize();
    Application.CreateForm(TextureForm);
    Application.Run();
    return 0;
}

int WriteThumbnail(const std::string& out)
{
    Application.UseWindowSystem(TWindowSystem::Headless);
    Application.Initialize();
    Application.CreateForm(TextureForm);
    return TextureForm->WriteThumbnail(out, kThumbnailSide) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // In UTF-8 on every system, as LoadTexture takes names.
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    const bool thumbnail = arguments.size() > 1 && arguments[1] == "--thumbnail";
    if (thumbnail ? arguments.size() != 4 : arguments.size() > 2) {
        std::fprintf(stderr, "usage: orvex-texture [PICTURE]\n       orvex-texture --thumbnail OUT PICTURE\n");
        return 2;
    }
    if (arguments.size() > 1)
        TTextureForm::PictureFile = arguments.back();
    int status = 0;
    try {
        status = thumbnail ? WriteThumbnail(arguments[2]) : ShowPicture();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
