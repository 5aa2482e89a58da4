/// @file
/// The application object: platform start-up, the forms it owns and the
/// message loop.
#pragma once

#include "Component.h"
#include "Exception.h"

#include <functional>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

class TForm;

/// The kinds of window system a program can draw on.
/// @since 1.3
enum class TWindowSystem {
    /// Windows on the screen: SDL2 over X11 or Wayland on Linux, Win32 on
    /// Windows.
    Desktop,
    /// No screen at all (Linux only): each form draws into an offscreen
    /// surface of its client size through EGL, for thumbnails, screenshots
    /// and checks on a machine without a display. Boxes go to the dialog
    /// sink or stderr; input comes from TForm::QueueMessage. See
    /// docs/headless.md.
    Headless,
};

/// The one application of the program, #Application. A program calls
/// Initialize, CreateForm for each form, Run, and Finalize at the end, all
/// on the thread that runs everything (the GUI thread):
///
/// @code
/// int main()
/// {
///     int status = 0;
///     try {
///         Application.Initialize();
///         Application.CreateForm(MyForm);
///         Application.Run();
///     } catch (const Exception& e) {
///         Application.ShowException(e);
///         status = 1;
///     }
///     Application.Finalize();
///     return status;
/// }
/// @endcode
///
/// The application owns every form it creates and frees them in Finalize.
/// @since 1.0
class TApplication : public TComponent {
public:
    /// An idle handler (OnIdle).
    /// @param sender The application.
    /// @param done True when called; left true, Run waits for the next
    ///        message before it calls the handler again; set false, Run
    ///        calls it again as soon as the messages that came meanwhile
    ///        are processed, without waiting.
    using TIdleEvent = std::function<void(TObject* sender, bool& done)>;

    /// Starts nothing yet: Initialize does. The program's one instance is
    /// #Application; make no other.
    /// @since 1.0
    TApplication();
    // Frees what Finalize has not freed yet, while the application is
    // still whole: a form's teardown calls into it.
    ~TApplication() override;

    /// Starts the window system; call it once, before the first CreateForm.
    /// The kind is the one UseWindowSystem chose; without that call, the one
    /// the environment variable ORVEX_WINDOW_SYSTEM names (`desktop` or
    /// `headless`); without either, the desktop. A missing display never
    /// makes it choose the headless one by itself.
    /// @throws Exception when no display can be opened ("Cannot open a
    ///         window: no display (...)"): a window nobody can see is
    ///         refused; when the headless window system cannot start
    ///         ("Cannot draw offscreen: ..."); when ORVEX_WINDOW_SYSTEM
    ///         names no kind, or this build lacks the kind chosen.
    /// @since 1.0
    void Initialize();

    /// Chooses the kind of window system Initialize starts, over what
    /// ORVEX_WINDOW_SYSTEM says. Call it before Initialize; later it counts
    /// only for an Initialize after Finalize.
    /// @param system The kind.
    /// @since 1.3
    void UseWindowSystem(TWindowSystem system) { chosenSystem_ = system; chosen_ = true; }

    /// Constructs a form, `new FormClass(this)`, stores it in ref, makes the
    /// first one the main form, then runs its creation step (TForm::Create),
    /// when the object is whole and virtual calls reach the form's
    /// overrides. The application owns the form and frees it in Finalize;
    /// do not delete it yourself.
    /// @tparam FormClass A class derived from TForm (usually from TOrvex)
    ///         with a constructor taking the owner, `TComponent*`.
    /// @param ref Where the new form is stored, before its Create runs, so
    ///        that the form's own code can reach it by that global name.
    ///        A form whose Create throws is freed and ref is cleared
    ///        before the exception passes on.
    template <class FormClass>
    void CreateForm(FormClass*& ref)
    {
        auto* form = new FormClass(this);
        ref = form;
        Adopt(form);
        try {
            form->Create();
        } catch (...) {
            ref = nullptr;
            delete form;
            throw;
        }
    }

    /// Shows the main form and processes messages until the application is
    /// told to end (its main form closed, Terminate, PostQuitMessage); told
    /// so already during start-up, it shows nothing. An exception from a
    /// message handler is shown in a box and the loop goes on. Each time
    /// no message waits, it calls OnIdle; without one, or when it leaves
    /// done true, it sleeps until the next message or timer tick.
    /// @since 1.0
    void Run();

    /// Called by Run whenever the queue is empty. A frame loop draws a
    /// frame here and sets done to false: the handler is called again at
    /// once, after the input, timer ticks and paints that came meanwhile,
    /// so the form animates at the frame rate (with a swap interval of 1,
    /// at the display's rate) without a timer. What it throws is shown in
    /// a box, and Run then waits for the next message before it calls it
    /// again. Unset, Run sleeps whenever nothing happens.
    TIdleEvent OnIdle;
    /// Processes every message waiting now, and the timers due between
    /// them; never blocks. For a long computation of your own that keeps
    /// the window answering.
    /// @since 1.0
    void ProcessMessages();
    /// Waits for the next message or timer tick and processes it.
    /// @param timeoutMs The longest wait in milliseconds; 0 does not wait,
    ///        -1 waits without a limit.
    /// @return True when a message or a timer tick was processed, false when
    ///         the time ran out with nothing to do.
    /// @since 1.0
    bool HandleMessage(int timeoutMs = -1);

    /// Tells whether more input waits, so that a handler can leave its frame
    /// to the paint that follows the queue.
    /// @return True when input (a key, a mouse button, move or wheel step)
    ///         is queued behind the message being processed.
    /// @since 1.2
    bool InputWaiting() const;

    /// Ends Run after the message being processed.
    /// @since 1.0
    void Terminate() { terminated_ = true; }
    /// @return True once the application is told to end (Terminate,
    ///         PostQuitMessage, the main form closed).
    /// @since 1.0
    bool Terminated() const { return terminated_; }
    /// Ends the message loop after the message being processed, as the quit
    /// message of the window system does.
    /// @param exitCode The program's status, as Win32 passes it on; the loop
    ///        does not keep it: main returns its own status.
    /// @since 1.0
    void PostQuitMessage(int exitCode);

    /// Shows the exception's text in an error box titled #Title. Run calls
    /// it for an exception that escapes a message handler; main calls it
    /// for one that escapes start-up.
    /// @param e The exception; its what() is the box's text.
    /// @since 1.0
    void ShowException(const std::exception& e);

    /// Frees every form (their destructors release their GL contexts), then
    /// stops the window system. Call it once at the end of main; the
    /// application's destructor calls it otherwise. Runs once however often
    /// and from wherever it is called: a call during a call does nothing.
    /// @since 1.0
    void Finalize();

    /// @return The first form created, whose closing ends the application;
    ///         null before the first CreateForm and once it is freed. The
    ///         application keeps owning it.
    /// @since 1.0
    TForm* MainForm() const { return mainForm_; }

    /// The title of ShowMessage's and ShowException's boxes.
    std::string Title = "Orvex";

private:
    // A form that is going away calls ForgetForm.
    friend class TForm;

    void Adopt(TForm* form);
    // Runs OnIdle; true when Run is to wait for the next message.
    bool Idle();
    void ForgetForm(TForm* form);

    TForm* mainForm_ = nullptr;
    TWindowSystem chosenSystem_ = TWindowSystem::Desktop;
    bool chosen_ = false;
    bool terminated_ = false;
    bool started_ = false;
    bool finalizing_ = false;
};

/// The program's application object.
extern TApplication Application;

/// Tells a destructor that runs during the program's static destruction
/// whether it may still call into the framework.
/// @return False once the global #Application has been destroyed, at the
///         very end of the program.
/// @since 1.1
bool ApplicationAlive();

}  // namespace orvex
#pragma GCC visibility pop
