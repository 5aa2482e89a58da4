/// @file
/// A top-level window with the inherited message processing of a form.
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
/// A window, as the platform layer hands it out.
using HWND = HWND__*;

/// The modifier keys held with a key press.
class TShiftState {
public:
    /// One modifier key.
    enum Key : unsigned { Shift = 1, Alt = 2, Ctrl = 4 };

    /// No modifier held.
    constexpr TShiftState() = default;
    /// The Key bits of keys; any other bit is dropped.
    constexpr explicit TShiftState(unsigned keys) : keys_(keys & (Shift | Alt | Ctrl)) {}

    /// No modifier held.
    constexpr bool Empty() const { return keys_ == 0; }
    /// The key is held.
    constexpr bool Contains(Key key) const { return (keys_ & key) != 0; }
    /// The held keys as Key bits.
    constexpr unsigned Keys() const { return keys_; }
    /// The same keys are held.
    constexpr bool operator==(TShiftState other) const { return keys_ == other.keys_; }

private:
    unsigned keys_ = 0;
};

/// What OnClose lets Close do: nothing, hide the form (the default; the
/// main form ends the application), or minimise it.
enum class TCloseAction { caNone, caHide, caMinimize };

/// The design-time settings a form's window is created from.
struct TFormResource {
    int Left = 0;      ///< Position of the window on the screen.
    int Top = 0;       ///< Position of the window on the screen.
    int Width = 640;   ///< Outer size, the window manager's frame included.
    int Height = 480;  ///< Outer size, the window manager's frame included.
    std::string Caption;      ///< The first caption.
    bool KeyPreview = false;  ///< The first value of TForm::KeyPreview.
};

/// A top-level window. Its messages reach the virtual WndProc, on the GUI
/// thread, in the order the window system sent them.
class TForm : public TComponent {
public:
    /// A key-down or key-up handler; it may change the key the form goes on
    /// with.
    using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
    /// A typed-character handler: one UTF-16 code unit of typed text (a
    /// character outside the Basic Multilingual Plane comes as two calls,
    /// the high surrogate first); it may change the unit the form goes on
    /// with.
    using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;
    /// A close handler; it may change what Close does.
    using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

    /// Keeps the resource; the window is made when first asked for.
    explicit TForm(TComponent* owner, TFormResource resource = {});
    ~TForm() override;

    /// Runs once the object is complete (see TApplication::CreateForm), so
    /// that virtual calls made while the form is set up reach the most
    /// derived class. An override calls its base's Create() first.
    virtual void Create() {}

    /// The inherited message processing: the previewed key events and the
    /// close request. An override calls it first, then reacts.
    virtual void WndProc(TMessage& message);

    /// Sends a message to WndProc at once and returns its result.
    LRESULT Perform(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);

    /// The window; asking for it creates it, hidden, from the resource.
    HWND Handle();
    /// The window exists.
    bool HandleAllocated() const;

    /// The window's caption.
    std::string Caption() const;
    /// Sets the window's caption (UTF-8).
    void SetCaption(const std::string& caption);

    /// The client area's width in pixels of the drawing surface.
    virtual int ClientWidth() const;
    /// The client area's height in pixels of the drawing surface.
    virtual int ClientHeight() const;

    /// Shows the window.
    void Show();
    /// Hides the window.
    void Hide();
    /// Maximises the window.
    void ShowMaximized();
    /// Restores the window from maximised or minimised.
    void Restore();
    /// The window is shown.
    bool Visible() const;

    /// Runs OnClose; closing the main form ends the application, any other
    /// form is hidden.
    void Close();

    /// The modifier keys of the key message being processed (the keyboard's
    /// state when no key message is being processed).
    TShiftState KeyShiftState() const;

    /// Key messages reach OnKeyDown, OnKeyUp and OnKeyPress before the
    /// form's own WndProc reacts.
    bool KeyPreview = false;
    /// Called for each key-down, auto-repeats included, while KeyPreview is set.
    TKeyEvent OnKeyDown;
    /// Called for each key-up while KeyPreview is set.
    TKeyEvent OnKeyUp;
    /// Called for each WM_CHAR while KeyPreview is set.
    TKeyPressEvent OnKeyPress;
    /// Called by Close, before the form closes.
    TCloseEvent OnClose;

private:
    TFormResource resource_;
    std::string caption_;
    std::unique_ptr<HWND__> window_;
};

}  // namespace orvex
#pragma GCC visibility pop
