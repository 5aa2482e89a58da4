// orvex-texture [PICTURE]: a BMP, TGA, JPEG or PNG file on a spinning square
// (tekstura1.bmp in the working folder when none is named).
#include "TextureForm.h"

using namespace orvex;

TTextureForm* TextureForm = nullptr;

int main(int argc, char** argv)
{
    if (argc > 1)
        TTextureForm::PictureFile = argv[1];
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
