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

/// The one application of the program, #Application. A program calls
/// Initialize, CreateForm for each form, Run, and Finalize at the end.
class TApplication : public TComponent {
public:
    /// Starts nothing yet: Initialize does.
    TApplication();
    // Frees what Finalize has not freed yet, while the application is
    // still whole: a form's teardown calls into it.
    ~TApplication() override;

    /// Starts the window system. Throws Exception when no display can be
    /// opened: a window nobody can see is refused.
    void Initialize();

    /// Constructs the form, stores it in ref, makes the first one the main
    /// form, then runs its creation step (TForm::Create), when the object is
    /// whole and virtual calls reach the form's overrides. A form whose
    /// creation throws is freed and ref is cleared before the exception
    /// passes on.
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
    /// message handler is shown in a box and the loop goes on.
    void Run();
    /// Processes every message waiting now, then the due timers; never blocks.
    void ProcessMessages();
    /// Waits for the next message or timer tick (at most timeoutMs, -1 for no
    /// limit) and processes it. False when nothing came.
    bool HandleMessage(int timeoutMs = -1);

    /// Ends Run after the message being processed.
    void Terminate() { terminated_ = true; }
    /// True once the application is told to end.
    bool Terminated() const { return terminated_; }
    /// Ends the message loop, as the quit message of the window system does.
    void PostQuitMessage(int exitCode);

    /// Shows the exception's text in an error box titled Title.
    void ShowException(const std::exception& e);

    /// Frees every form, then stops the window system.
    void Finalize();

    /// The first form created; closing it ends the application.
    TForm* MainForm() const { return mainForm_; }

    /// The title of ShowMessage's and ShowException's boxes.
    std::string Title = "Orvex";

private:
    // A form that is going away calls ForgetForm.
    friend class TForm;

    void Adopt(TForm* form);
    void ForgetForm(TForm* form);

    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool started_ = false;
};

/// The program's application object.
extern TApplication Application;

/// False once the global application has been destroyed, at the very end
/// of the program: what is torn down after it must not call into it.
bool ApplicationAlive();

}  // namespace orvex
#pragma GCC visibility pop
