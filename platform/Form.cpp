#include "Form.h"

#include "Application.h"
#include "sdl/EventTranslation.h"
#include "sdl/NativeWindow.h"

namespace orvex {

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
    DestroyNativeWindow(window_.get());
    if (ApplicationAlive())
        Application.ForgetForm(this);
}

void TForm::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_KEYDOWN:
        if (KeyPreview && OnKeyDown) {
            std::uint16_t key = LoWord(message.WParam);
            OnKeyDown(this, key, KeyShiftState());
            message.WParam = key;
        }
        break;
    case WM_CLOSE:
        Close();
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

HWND TForm::Handle()
{
    if (!window_->sdl)
        CreateNativeWindow(window_.get(), resource_.Left, resource_.Top, resource_.Width, resource_.Height, caption_,
                           false);
    return window_.get();
}

bool TForm::HandleAllocated() const { return window_->sdl != nullptr; }

std::string TForm::Caption() const { return caption_; }

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (window_->sdl)
        SDL_SetWindowTitle(window_->sdl, caption_.c_str());
}

int TForm::ClientWidth() const
{
    int width = 0;
    if (window_->sdl)
        SDL_GetWindowSizeInPixels(window_->sdl, &width, nullptr);
    return width;
}

int TForm::ClientHeight() const
{
    int height = 0;
    if (window_->sdl)
        SDL_GetWindowSizeInPixels(window_->sdl, nullptr, &height);
    return height;
}

void TForm::Show()
{
    const bool firstShow = !window_->shown;
    SDL_ShowWindow(Handle()->sdl);
    window_->shown = true;
    if (firstShow)
        FitOuterSize(window_.get(), resource_.Left, resource_.Top, resource_.Width, resource_.Height);
}

void TForm::Hide()
{
    if (window_->sdl)
        SDL_HideWindow(window_->sdl);
}

void TForm::ShowMaximized()
{
    Show();
    MaximizeNativeWindow(window_.get());
}

void TForm::Restore()
{
    Show();
    RestoreNativeWindow(window_.get());
}

bool TForm::Visible() const { return window_->sdl && (SDL_GetWindowFlags(window_->sdl) & SDL_WINDOW_SHOWN) != 0; }

void TForm::Close()
{
    TCloseAction action = TCloseAction::caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == TCloseAction::caNone)
        return;
    if (Application.MainForm() == this)
        Application.Terminate();
    else if (action == TCloseAction::caMinimize && window_->sdl)
        SDL_MinimizeWindow(window_->sdl);
    else
        Hide();
}

TShiftState TForm::KeyShiftState() const { return CurrentKeyShiftState(); }

}  // namespace orvex
