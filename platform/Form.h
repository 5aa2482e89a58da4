// A top-level window with the inherited message processing of a form.
#pragma once

#include "Component.h"
#include "Messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

struct HWND__;
using HWND = HWND__*;

// The modifier keys held with a key press.
class TShiftState {
public:
    enum Key : unsigned { Shift = 1, Alt = 2, Ctrl = 4 };

    constexpr TShiftState() = default;
    constexpr explicit TShiftState(unsigned keys) : keys_(keys & (Shift | Alt | Ctrl)) {}

    constexpr bool Empty() const { return keys_ == 0; }
    constexpr bool Contains(Key key) const { return (keys_ & key) != 0; }
    constexpr unsigned Keys() const { return keys_; }
    constexpr bool operator==(TShiftState other) const { return keys_ == other.keys_; }

private:
    unsigned keys_ = 0;
};

enum class TCloseAction { caNone, caHide, caMinimize };

// The design-time settings a form's window is created from.
struct TFormResource {
    int Left = 0;
    int Top = 0;
    int Width = 640;   // outer size, window manager's frame included
    int Height = 480;
    std::string Caption;
    bool KeyPreview = false;
};

class TForm : public TComponent {
public:
    using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
    using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

    explicit TForm(TComponent* owner, TFormResource resource = {});
    ~TForm() override;

    // Runs once the object is complete (see TApplication::CreateForm), so
    // that virtual calls made while the form is set up reach the most
    // derived class.
    virtual void Create() {}

    // The inherited message processing: the previewed key-down event and
    // the close request.
    virtual void WndProc(TMessage& message);

    // Sends a message to WndProc at once and returns its result.
    LRESULT Perform(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window; asking for it creates it, hidden, from the resource.
    HWND Handle();
    bool HandleAllocated() const;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // The client area in pixels of the drawing surface.
    virtual int ClientWidth() const;
    virtual int ClientHeight() const;

    void Show();
    void Hide();
    void ShowMaximized();
    void Restore();
    bool Visible() const;

    // Runs OnClose; closing the main form ends the application, any other
    // form is hidden.
    void Close();

    // The modifier keys of the key message being processed (the keyboard's
    // state when no key message is being processed).
    TShiftState KeyShiftState() const;

    bool KeyPreview = false;
    TKeyEvent OnKeyDown;
    TCloseEvent OnClose;

private:
    TFormResource resource_;
    std::string caption_;
    std::unique_ptr<HWND__> window_;
};

}  // namespace orvex
#pragma GCC visibility pop
