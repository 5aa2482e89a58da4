/*
 * Ties a form to a native window that is created late: Handle makes it on demand, Show and
 * SetClientSize go through Handle, while Hide, Invalidate and the size queries leave a form
 * without a window as it is. WndProc turns messages into calls of the form's handlers, and a close
 * request runs Close. Key messages come through DeliverKeyMessage, which holds their modifiers in
 * one static slot that KeyShiftState reads while the handlers run.
 */
#include "Form.h"

#include "Application.h"
#include "Trace.h"
#include "WindowSystem.h"

#include <optional>

namespace orvex {

// KeyPreview is declared before resource_, so it is read before the parameter is moved from;
// caption_ must come from resource_, as the parameter's text has been moved out by then.
TForm::TForm(TComponent* owner, TFormResource resource)
    : TComponent(owner),
      KeyPreview(resource.KeyPreview),
      resource_(std::move(resource)),
      caption_(resource_.Caption),
      window_(std::make_unique<HWND__>())
{
    window_->form = this;
    window_->dc.window = window_.get();
}

TForm::~TForm()
{
    // A form whose window was never asked for has nothing native to destroy. Owned components are
    // still alive here: the base destructor frees them later, unless a derived destructor called
    // DestroyComponents.
    if (window_->native) {
        TraceStep("DestroyWindow");
        DestroyNativeWindow(window_.get());
    }
    if (ApplicationAlive())
        Application.ForgetForm(this);
}

void TForm::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
        const TKeyEvent& handler = message.Msg == WM_KEYDOWN ? OnKeyDown : OnKeyUp;
        if (KeyPreview && handler) {
            // The handler gets a copy, and the write-back is what lets an override that called
            // this first see the changed key.
            std::uint16_t key = LoWord(message.WParam);
            handler(this, key, KeyShiftState());
            message.WParam = key;
        }
        break;
    }
    case WM_CHAR:
        if (KeyPreview && OnKeyPress) {
            char16_t key = static_cast<char16_t>(LoWord(message.WParam));
            OnKeyPress(this, key);
            message.WParam = key;
        }
        break;
    case WM_CLOSE:
        Close();
        break;
    case CM_RAWMOUSEMOVE:
        // The casts restore the sign of each 16-bit half: a low word of 0xFFFB is a motion of -5,
        // not 65531.
        if (OnRawMouseMove)
            OnRawMouseMove(this, static_cast<std::int16_t>(LoWord(message.LParam)),
                           static_cast<std::int16_t>(HiWord(message.LParam)));
        break;
    default:
        break;
    }
}

LRESULT TForm::Perform(unsigned msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

bool TForm::QueueMessage(unsigned msg, WPARAM wParam, LPARAM lParam)
{
    return Handle()->native && PostNativeMessage(window_.get(), msg, wParam, lParam);
}

HWND TForm::Handle()
{
    // After a refused creation native stays null, so the next call tries again; callers test
    // native, not the returned pointer.
    if (!window_->native)
        CreateNativeWindow(window_.get(), {resource_.Left, resource_.Top, resource_.Width, resource_.Height}, caption_);
    return window_.get();
}

bool TForm::HandleAllocated() const { return window_->native != nullptr; }

std::string TForm::Caption() const { return caption_; }

void TForm::SetCaption(const std::string& caption)
{
    // Kept even without a window, because Handle passes it on when it creates one.
    caption_ = caption;
    if (HandleAllocated())
        SetNativeCaption(window_.get(), caption_);
}

int TForm::ClientWidth() const { return HandleAllocated() ? NativeClientSize(window_.get()).width : 0; }

int TForm::ClientHeight() const { return HandleAllocated() ? NativeClientSize(window_.get()).height : 0; }

void TForm::SetClientSize(int width, int height)
{
    if (Handle()->native)
        SetNativeClientSize(window_.get(), width, height);
}

void TForm::Show()
{
    if (Handle()->native)
        ShowNativeWindow(window_.get());
}

void TForm::Invalidate()
{
    if (HandleAllocated())
        InvalidateNativeWindow(window_.get());
}

void TForm::Hide()
{
    if (HandleAllocated())
        HideNativeWindow(window_.get());
}

void TForm::ShowMaximized()
{
    Show();
    if (HandleAllocated())
        MaximizeNativeWindow(window_.get());
}

void TForm::Restore()
{
    Show();
    if (HandleAllocated())
        RestoreNativeWindow(window_.get());
}

bool TForm::Visible() const { return HandleAllocated() && NativeWindowVisible(window_.get()); }

void TForm::Close()
{
    TCloseAction action = TCloseAction::caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == TCloseAction::caNone)
        return;
    // For the main form any action but caNone ends the application, caMinimize included.
    if (Application.MainForm() == this)
        Application.Terminate();
    else if (action == TCloseAction::caMinimize && HandleAllocated())
        MinimizeNativeWindow(window_.get());
    else
        Hide();
}

namespace {

// The modifiers of the key message being delivered, if one is.
std::optional<TShiftState>& DeliveredKeyModifiers()
{
    static std::optional<TShiftState> modifiers;
    return modifiers;
}

}  // namespace

LRESULT DeliverKeyMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam,
                          TShiftState modifiers)
{
    // A handler may deliver key messages of its own (a box's loop); its
    // message's modifiers come back after them. DeliverMessage never throws.
    const std::optional<TShiftState> outer = DeliveredKeyModifiers();
    DeliveredKeyModifiers() = modifiers;
    const LRESULT result = DeliverMessage(window, msg, wParam, lParam);
    DeliveredKeyModifiers() = outer;
    return result;
}

TShiftState TForm::KeyShiftState() const
{
    const std::optional<TShiftState>& delivered = DeliveredKeyModifiers();
    return delivered ? *delivered : HeldShiftState();
}

}  // namespace orvex
