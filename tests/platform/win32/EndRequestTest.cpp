// Requests to end the program from outside (the session ending, Ctrl+C)
// end the message loop, close an open box and keep new boxes from
// opening, as SIGTERM does on Linux.
#include "Win32TestSupport.h"

#include "Application.h"
#include "Dialogs.h"
#include "WindowSystem.h"


namespace {

using Win32EndRequest = ShownFormTest;

TEST_F(Win32EndRequest, EndOfTheSessionEndsTheLoop)
{
    PostMessageW(hwnd, WM_ENDSESSION, TRUE, 0);
    Application.Run();
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(EndRequested());
}

TEST_F(Win32EndRequest, SessionThatGoesOnEndsNothing)
{
    PostMessageW(hwnd, WM_ENDSESSION, FALSE, 0);
    Drain();
    EXPECT_FALSE(Application.Terminated());
    EXPECT_FALSE(EndRequested());
}

TEST_F(Win32EndRequest, ClosesTheOpenBoxAndEndsTheProgram)
{
    BoxWatcher watcher([&](::HWND) { SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0); }, false);
    ShowInformationBox(form->Handle(), "Pomoc", "TOrvex");
    EXPECT_EQ(watcher.boxesSeen, 1);
    EXPECT_EQ(watcher.lateAnswers, 0);
    EXPECT_TRUE(BoxClosedByEndRequest());
    EXPECT_TRUE(Application.Terminated());
}

TEST_F(Win32EndRequest, NoBoxOpensOnceAsked)
{
    SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0);
    BoxWatcher watcher([](::HWND) {});
    ShowMessage("Wiadomość");
    EXPECT_EQ(watcher.boxesSeen, 0);
    EXPECT_TRUE(Application.Terminated());
}

// The program is alone on its console, or has one of its own: a Ctrl+C
// sent to the console reaches no other program.
bool AloneOnAConsole()
{
    DWORD processes[2] = {};
    const DWORD attached = GetConsoleProcessList(processes, 2);
    return attached == 1 || (attached == 0 && AllocConsole());
}

// Ctrl+C reaches the program through its console.
TEST_F(Win32EndRequest, CtrlCEndsTheLoop)
{
    if (!AloneOnAConsole())
        GTEST_SKIP() << "no console of the test's own (wine gives none without a terminal)";
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << GetLastError();
    for (int wait = 0; wait < 100 && !Application.Terminated(); ++wait)
        Application.HandleMessage(50);
    EXPECT_TRUE(Application.Terminated());
}

}  // namespace
