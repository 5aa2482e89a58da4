/// @file
/// A form's icon from a picture file.
///
/// Threads: the GUI thread, as for every member of the form.
#pragma once

#include "Form.h"

#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Reads the picture through LoadPicture (BMP, JPEG, PNG, TGA, with the
/// file's own alpha) and gives it to the form as its icon
/// (TForm::SetIconPixels). Shows no box and writes nothing to stderr.
/// @param form The form whose window takes the icon.
/// @param fileName The picture file, relative to the working folder or absolute.
/// @param reason When not null, receives why the file or the icon was refused.
/// @return True when the window took the icon.
/// @since 1.3
bool SetFormIcon(TForm& form, const std::string& fileName, std::string* reason = nullptr);

}  // namespace orvex
#pragma GCC visibility pop
