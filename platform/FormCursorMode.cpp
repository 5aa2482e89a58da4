// The form's captured cursor, for first-person cameras: the mode is the
// form's, the holding of the pointer the back-end's, which also lets it go
// with the focus and takes it again on the focus's return.
#include "Form.h"

#include "WindowSystem.h"

namespace orvex {

void TForm::SetCursorMode(TCursorMode mode)
{
    const bool captured = mode == TCursorMode::cmCaptured;
    if (window_->cursorCaptured == captured)
        return;
    window_->cursorCaptured = captured;
    if (HandleAllocated())
        SetNativeCursorCaptured(window_.get());
}

TCursorMode TForm::CursorMode() const
{
    return window_->cursorCaptured ? TCursorMode::cmCaptured : TCursorMode::cmNormal;
}

}  // namespace orvex
