/*
 * Records what a form is sent and observes message boxes while they block the test. The fixture
 * shows its form, drains the queue and clears the record, so a test starts without the messages of
 * the showing. A box holds up its caller, so the watcher relies on a thread timer whose ticks the
 * box's own loop dispatches. Its callback has no user pointer and reaches the watcher through one
 * file-wide pointer, so only one watcher may live at a time.
 */
#include "Win32TestSupport.h"

#include "Application.h"

void RecordingForm::WndProc(TMessage& message)
{
    // Handled first, recorded after: the entry holds whatever the form wrote into the message, and
    // messages sent during the handling are listed before it.
    TForm::WndProc(message);
    messages.push_back(message);
    if (message.Msg == WM_KEYDOWN)
        keyShifts.push_back(KeyShiftState());
}

std::vector<TMessage> RecordingForm::Of(unsigned msg) const
{
    std::vector<TMessage> found;
    for (const TMessage& message : messages)
        if (message.Msg == msg)
            found.push_back(message);
    return found;
}

TFormResource RecordingForm::DefaultResource()
{
    TFormResource resource;
    resource.Left = 40;
    resource.Top = 30;
    resource.Width = 320;
    resource.Height = 240;
    resource.Caption = "recording";
    return resource;
}

::HWND Win32Window(TForm& form) { return form.Handle()->native->hwnd; }

void Drain() { Application.ProcessMessages(); }

void ShownFormTest::SetUp()
{
    form = std::make_unique<RecordingForm>(nullptr);
    hwnd = Win32Window(*form);
    form->Show();
    Drain();
    form->messages.clear();
}

// What is left in the queue goes before the next test.
void ShownFormTest::TearDown()
{
    Drain();
    Application.Initialize();
}

namespace {

BoxWatcher* current = nullptr;

BOOL CALLBACK TakeIfBox(::HWND hwnd, LPARAM result)
{
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    // #32770 is the window class of Windows dialogs, message boxes included. Returning TRUE
    // continues the enumeration.
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(hwnd))
        return TRUE;
    *reinterpret_cast<::HWND*>(result) = hwnd;
    return FALSE;
}

// The open box of this thread: a visible dialog window.
::HWND FindBox()
{
    ::HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeIfBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring TextOf(::HWND hwnd)
{
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
}

}  // namespace

BoxWatcher::BoxWatcher(Look look, bool answer) : look_(std::move(look)), answer_(answer)
{
    current = this;
    timer_ = SetTimer(nullptr, 0, 50, Tick);
}

BoxWatcher::~BoxWatcher()
{
    KillTimer(nullptr, timer_);
    current = nullptr;
}

void CALLBACK BoxWatcher::Tick(::HWND, UINT, UINT_PTR, DWORD)
{
    ::HWND box = FindBox();
    if (!current || !box)
        return;
    if (box != current->seen_) {
        // Set before the callback runs, so that a tick served during it does not take the same box
        // for a new one.
        current->seen_ = box;
        ++current->boxesSeen;
        current->look_(box);
        if (!current->answer_)
            return;
    } else if (current->answer_) {
        return;
    } else {
        // The box outlived a whole tick although the program was to close it; it is counted and
        // then answered, so the test does not hang.
        ++current->lateAnswers;
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The text is the box's static control, 0xFFFF in Windows and in wine.
SeenBox Describe(::HWND box, ::HWND owner)
{
    SeenBox seen;
    seen.title = TextOf(box);
    seen.text = TextOf(GetDlgItem(box, 0xFFFF));
    seen.ownerEnabled = IsWindowEnabled(owner) != FALSE;
    return seen;
}
