// Files dropped on a form's window: Explorer's drag and drop through the
// shell's HDROP (DragAcceptFiles), delivered to the form as WM_DROPFILES
// with a TDropFiles, the paths in UTF-8.
#pragma once

#include "NativeWindow.h"

#include <shellapi.h>

namespace orvex {

// The window takes dropped files from now on.
void AcceptDroppedFiles(::HWND hwnd);
// Delivers the drop to the form and frees it.
void DeliverDroppedFiles(HWND window, HDROP drop);

}  // namespace orvex
