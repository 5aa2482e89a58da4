/// @file
/// A top-level window with the inherited message processing of a form.
#pragma once

#include "Component.h"
#include "Messages.h"
#include "Monitor.h"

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
/// @since 1.0
class TShiftState {
public:
    /// One modifier key.
    /// @since 1.0
    enum Key : unsigned { Shift = 1, Alt = 2, Ctrl = 4 };

    /// No modifier held.
    /// @since 1.0
    constexpr TShiftState() = default;
    /// @param keys Key bits, `Shift | Ctrl` and so on; any other bit is dropped.
    /// @since 1.0
    constexpr explicit TShiftState(unsigned keys) : keys_(keys & (Shift | Alt | Ctrl)) {}

    /// @return True when no modifier is held.
    /// @since 1.0
    constexpr bool Empty() const { return keys_ == 0; }
    /// @param key One modifier.
    /// @return True when it is held.
    /// @since 1.0
    constexpr bool Contains(Key key) const { return (keys_ & key) != 0; }
    /// @return The held keys as Key bits.
    /// @since 1.0
    constexpr unsigned Keys() const { return keys_; }
    /// @param other Another state.
    /// @return True when the same keys are held in both.
    constexpr bool operator==(TShiftState other) const { return keys_ == other.keys_; }

private:
    unsigned keys_ = 0;
};

/// What OnClose lets Close do: nothing, hide the form (the default; the
/// main form ends the application), or minimise it.
/// @since 1.0
enum class TCloseAction { caNone, caHide, caMinimize };

/// How the pointer behaves over a form (TForm::SetCursorMode).
/// @since 1.3
enum class TCursorMode {
    /// The pointer shows and moves freely; mouse messages carry positions.
    cmNormal,
    /// For first-person cameras: the pointer is hidden and held inside the
    /// window, and its motion comes as CM_RAWMOUSEMOVE (OnRawMouseMove),
    /// how far it went rather than where it is, however far it goes. The
    /// window lets it go while it has no focus and takes it again when the
    /// focus comes back.
    cmCaptured,
};

/// The frame of a form's window, as VCL names it: bsSizeable (the
/// default: a frame the user sizes), bsSingle (a frame of a fixed size)
/// or bsNone (no frame and no caption bar, a fixed size). The program may
/// size a window of any style (SetClientSize, SetBounds).
/// @since 1.3
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable };

/// A standard pointer shape over a form's client area, with VCL's names
/// and numbers: crDefault is the window system's own (the arrow), crNone
/// hides the pointer.
/// @since 1.3
enum TCursor : int {
    crDefault = 0,     ///< The window system's own pointer: the arrow on a desktop.
    crNone = -1,       ///< No pointer is shown.
    crCross = -3,      ///< A crosshair.
    crIBeam = -4,      ///< The text cursor.
    crSizeNESW = -6,   ///< Sizing, north-east to south-west.
    crSizeNS = -7,     ///< Sizing, north to south.
    crSizeNWSE = -8,   ///< Sizing, north-west to south-east.
    crSizeWE = -9,     ///< Sizing, west to east.
    crNo = -18,        ///< Not allowed.
    crHandPoint = -21, ///< A pointing hand, over what may be clicked.
};

/// The design-time settings a form's window is created from.
/// @since 1.0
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
/// @par Threads
/// Every member, on the GUI thread only.
/// @since 1.0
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
    /// A handler of the pointer's motion while the cursor is captured:
    /// how far it went since the last call, in client pixels, right and
    /// down positive.
    using TRawMouseMoveEvent = std::function<void(TObject* sender, int dx, int dy)>;

    /// Keeps the resource; the window is made when first asked for (Handle).
    /// Construct forms through TApplication::CreateForm, which then calls
    /// Create.
    /// @param owner The component that frees the form; #Application for the
    ///        forms CreateForm makes.
    /// @param resource Position, size, caption and key preview of the window.
    /// @since 1.0
    explicit TForm(TComponent* owner, TFormResource resource = {});
    ~TForm() override;

    /// Runs once the object is complete (see TApplication::CreateForm), so
    /// that virtual calls made while the form is set up reach the most
    /// derived class. An override calls its base's Create() first.
    /// @since 1.0
    virtual void Create() {}

    /// The inherited message processing: the previewed key events (OnKeyDown,
    /// OnKeyUp, OnKeyPress) and the close request (WM_CLOSE runs Close).
    /// Called for every message of the window, on the GUI thread, in the
    /// order the window system sent them. An override calls it first, then
    /// reacts.
    /// @param message The message; an override may set its Result.
    /// @since 1.0
    virtual void WndProc(TMessage& message);

    /// Sends a message to WndProc at once, as if the window system had.
    /// @param msg The message number, a WM_ constant.
    /// @param wParam The first parameter, packed as the message wants it.
    /// @param lParam The second parameter (MakeLParam packs a position).
    /// @return The message's Result as WndProc left it.
    /// @since 1.0
    LRESULT Perform(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
    /// Queues a message for the form as the window system's input would
    /// come: behind what waits, delivered by the message loop, a key's
    /// modifiers those of the key messages delivered before it and its
    /// own. For programs that drive a form of the headless window system
    /// (TWindowSystem::Headless); the window systems of a screen take
    /// their input from the user alone.
    /// @param msg The message number, a WM_ constant.
    /// @param wParam The first parameter, packed as the message wants it.
    /// @param lParam The second parameter (MakeLParam packs a position).
    /// @return False where the window system takes no queued input (SDL,
    ///         Win32), or when the window could not be made.
    /// @since 1.3
    bool QueueMessage(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);

    /// The window, created hidden from the resource the first time it is
    /// asked for.
    /// @return The form's window, owned by the form; never null. When the
    ///         window system refused the window, HandleAllocated() stays false.
    /// @since 1.0
    HWND Handle();
    /// @return True once the window has been created.
    /// @since 1.0
    bool HandleAllocated() const;

    /// @return The window's caption, UTF-8.
    /// @since 1.0
    std::string Caption() const;
    /// Sets the window's caption.
    /// @param caption The new caption, UTF-8.
    /// @since 1.0
    void SetCaption(const std::string& caption);

    /// @return The client area's width in pixels of the drawing surface
    ///         (which may be more than the window system's units on a
    ///         scaled screen); 0 without a window.
    /// @since 1.0
    virtual int ClientWidth() const;
    /// @return The client area's height in pixels of the drawing surface;
    ///         0 without a window.
    /// @since 1.0
    virtual int ClientHeight() const;

    /// Keeps the client area within a size, for a drawing surface that
    /// cannot be drawn any larger: the window manager is told, and a larger
    /// size given anyway is taken back by ClientSizeWithinLimit.
    /// @param width the widest client area, in pixels of the drawing
    ///        surface; zero or less: no limit on this side.
    /// @param height the tallest client area, as width.
    /// @since 1.2
    void LimitClientSize(int width, int height);
    /// Checks the client area, as the window system has it at this moment,
    /// against the limit of LimitClientSize, and asks for the largest size
    /// within it when it is larger. Called before each frame is drawn.
    /// @return true when the client area is within the limit; false when it
    ///         was larger: nothing may be drawn until a WM_SIZE within the
    ///         limit comes.
    /// @since 1.2
    bool ClientSizeWithinLimit();

    /// Asks for a client area of the size; WM_SIZE tells when it is taken.
    /// @param width The width in pixels of the drawing surface.
    /// @param height The height in pixels of the drawing surface.
    /// @since 1.3
    void SetClientSize(int width, int height);

    /// @name The window from code
    /// Positions and sizes are in pixels of the drawing surface, as the
    /// client size is; the outer bounds include the window manager's frame
    /// where one is drawn (none without a window manager, or borderless).
    /// Each setter makes the window when it is not made yet. The headless
    /// window system keeps the geometry (sizes, positions, full screen at
    /// its screen's size) and ignores what only a screen shows (frame,
    /// stacking, icon, pointer).
    //@{
    /// Moves and sizes the window, frame included, as VCL's SetBounds.
    /// @param left The outer left edge on the screen.
    /// @param top The outer top edge on the screen.
    /// @param width The outer width.
    /// @param height The outer height.
    /// @since 1.3
    void SetBounds(int left, int top, int width, int height);
    /// Moves the window, frame included, keeping its size.
    /// @param left The outer left edge on the screen.
    /// @param top The outer top edge on the screen.
    /// @since 1.3
    void SetPosition(int left, int top);
    /// @return The outer left edge as the window system last told it; 0
    ///         without a window.
    /// @since 1.3
    int Left() const;
    /// @return The outer top edge; 0 without a window.
    /// @since 1.3
    int Top() const;
    /// @return The outer width, frame included; 0 without a window.
    /// @since 1.3
    int Width() const;
    /// @return The outer height, frame included; 0 without a window.
    /// @since 1.3
    int Height() const;
    /// Gives the window its frame: sizeable, fixed or none. The client
    /// area keeps its size; in full screen the style is kept for the
    /// return.
    /// @param style The frame.
    /// @since 1.3
    void SetBorderStyle(TFormBorderStyle style);
    /// @return The frame last set; bsSizeable at first.
    /// @since 1.3
    TFormBorderStyle BorderStyle() const;
    /// Shows the window over the whole monitor it is on, without a frame
    /// and without changing the monitor's mode, or brings it back to the
    /// size, place and frame it had. Not TOrvex::FullScreen, which is the
    /// maximised state that Enter toggles. With an X window manager the
    /// window takes the manager's full-screen state (_NET_WM_STATE_FULLSCREEN);
    /// without one it is placed over the monitor.
    /// @param on True for full screen, false to come back.
    /// @since 1.3
    void SetFullScreenOnMonitor(bool on);
    /// @return True while the window is full screen on its monitor.
    /// @since 1.3
    bool FullScreenOnMonitor() const;
    /// The smallest client area the user may size the window to; the
    /// window grows to it when smaller. LimitClientSize sets the largest.
    /// @param width The narrowest client area; zero or less: no limit.
    /// @param height The lowest client area; zero or less: no limit.
    /// @since 1.3
    void SetMinClientSize(int width, int height);
    /// Keeps the window above the windows that are not (Win32's
    /// HWND_TOPMOST, X11's _NET_WM_STATE_ABOVE; without an X window
    /// manager the window is raised and marked so).
    /// @param on True to keep it above, false to stack it as any other.
    /// @since 1.3
    void SetAlwaysOnTop(bool on);
    /// @return True while the window is kept above.
    /// @since 1.3
    bool AlwaysOnTop() const;
    /// Gives the window its icon, as the caption bar and the task bar show
    /// it. SetFormIcon (<orvex/FormIcon.h>) reads one from a picture file.
    /// @param width Pixels per row, 1 to kMaxIconSide.
    /// @param height Rows, 1 to kMaxIconSide.
    /// @param pixels width × height words, top row first, each holding the
    ///        bytes red, green, blue, alpha in memory order (as LoadPicture
    ///        gives them).
    /// @param reason Receives why the icon was refused.
    /// @return False, with the reason, when the size is out of range, the
    ///         window could not be made, or the window system shows no
    ///         icon (headless).
    /// @since 1.3
    bool SetIconPixels(int width, int height, const std::uint32_t* pixels, std::string& reason);
    /// The pointer's shape over the client area of this window.
    /// @param cursor The shape; crNone hides the pointer there.
    /// @since 1.3
    void SetCursor(TCursor cursor);
    /// @return The shape last set; crDefault at first.
    /// @since 1.3
    TCursor Cursor() const;
    /// @return The monitor the window is on (the one that holds most of
    ///         it), as TScreen::Monitors() lists it; the primary one
    ///         without a window.
    /// @since 1.3
    TMonitor Monitor();
    //@}

    /// The longest side of an icon, in pixels: an X server takes an icon
    /// of this side in one request with room to spare.
    static constexpr int kMaxIconSide = 1024;

    /// Shows the window.
    /// @since 1.0
    void Show();
    /// Hides the window.
    /// @since 1.0
    void Hide();
    /// Maximises the window.
    /// @since 1.0
    void ShowMaximized();
    /// Restores the window from maximised or minimised.
    /// @since 1.0
    void Restore();
    /// @return True while the window is shown.
    /// @since 1.0
    bool Visible() const;

    /// Runs OnClose; closing the main form ends the application, any other
    /// form is hidden.
    /// @since 1.0
    void Close();
    /// Asks for a WM_PAINT, which comes once no other message waits: one
    /// for any number of requests.
    /// @since 1.2
    void Invalidate();

    /// Captures the pointer for a first-person camera, or lets it go
    /// (TCursorMode); the mode stays with the form while it has no focus,
    /// and the capture comes back with the focus.
    /// @param mode cmCaptured to hide and hold the pointer, cmNormal to
    ///        give it back where it was taken.
    /// @since 1.3
    void SetCursorMode(TCursorMode mode);
    /// @return The mode last set; cmNormal at first.
    /// @since 1.3
    TCursorMode CursorMode() const;

    /// @return The modifier keys of the key message being processed; the
    ///         keyboard's state now when no key message is being processed.
    /// @since 1.0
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
    /// Called for each CM_RAWMOUSEMOVE, the pointer's motion while the
    /// cursor is captured (SetCursorMode).
    TRawMouseMoveEvent OnRawMouseMove;

private:
    TFormResource resource_;
    std::string caption_;
    // The limit of LimitClientSize in drawable pixels; 0: none on that side.
    int maxClientWidth_ = 0;
    int maxClientHeight_ = 0;
    std::unique_ptr<HWND__> window_;
};

}  // namespace orvex
#pragma GCC visibility pop
