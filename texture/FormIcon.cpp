// The loader sits above the platform layer, which takes the icon's pixels
// alone; the file is read here.
#include "FormIcon.h"

#include "Teksturowanie.h"

namespace orvex {

bool SetFormIcon(TForm& form, const std::string& fileName, std::string* reason)
{
    std::string why;
    Picture picture;
    const bool set = LoadPicture(fileName, picture, &why) &&
                     form.SetIconPixels(picture.width, picture.height, picture.pixels.get(), why);
    if (!set && reason)
        *reason = why;
    return set;
}

}  // namespace orvex
