// orvex-texture [PICTURE]: a BMP or JPEG file on a spinning square
// (tekstura1.bmp in the working folder when none is named).
#include "TextureForm.h"

using namespace orvex;

TTextureForm* TextureForm = nullptr;

int main(int argc, char** argv)
{
    // In UTF-8 on every system, as LoadTexture takes names.
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    if (arguments.size() > 1)
        TTextureForm::PictureFile = arguments[1];
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(TextureForm);
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
