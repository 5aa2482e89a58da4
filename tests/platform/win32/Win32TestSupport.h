// What the tests of the Win32 back-end share: a form that records the
// messages it is sent, its Win32 window, and the thread's message boxes.
#pragma once

// Before the test support, whose using-directive would make windows.h's
// own names ambiguous.
#include "win32/NativeWindow.h"

#include "GlTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A plain form that keeps every message that reaches it, with the
// modifier keys of each key-down.
class RecordingForm : public TForm {
public:
    explicit RecordingForm(TComponent* owner, TFormResource resource = DefaultResource())
        : TForm(owner, std::move(resource))
    {
    }

    void WndProc(TMessage& message) override;

    // The messages of one kind, in the order they came.
    std::vector<TMessage> Of(unsigned msg) const;

    std::vector<TMessage> messages;
    std::vector<TShiftState> keyShifts;

    static TFormResource DefaultResource();
};

// The Win32 window of the form, made when not yet made.
::HWND Win32Window(TForm& form);

// A shown recording form, its messages so far forgotten; the application
// is told to go on again after each test.
class ShownFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<RecordingForm> form;
    ::HWND hwnd = nullptr;
};

// Delivers every message waiting now.
void Drain();

// What a message box showed and what the program looked like meanwhile.
struct SeenBox {
    std::wstring title;
    std::wstring text;
    bool ownerEnabled = true;
};

// Runs look on each message box of this thread as soon as it is open, from
// a thread timer that the box's own loop serves, then answers the box
// with OK. One told not to answer leaves it to the program, and answers
// only a box still open at its next tick (lateAnswers counts those).
class BoxWatcher {
public:
    using Look = std::function<void(::HWND box)>;
    explicit BoxWatcher(Look look, bool answer = true);
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    int boxesSeen = 0;
    int lateAnswers = 0;

private:
    static void CALLBACK Tick(::HWND, UINT, UINT_PTR, DWORD);
    Look look_;
    bool answer_ = true;
    UINT_PTR timer_ = 0;
    ::HWND seen_ = nullptr;
};

// The title and text of an open box.
SeenBox Describe(::HWND box, ::HWND owner);
