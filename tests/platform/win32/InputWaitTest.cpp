// What a flood of input leans on: whether input waits behind the message
// being delivered, and one paint for any number of requests, delivered
// after the other messages.
#include "Win32TestSupport.h"

#include "Application.h"
#include "WindowSystem.h"

namespace {

using Win32InputWait = ShownFormTest;

TEST_F(Win32InputWait, NothingWaitsOnceTheQueueIsEmpty)
{
    Drain();
    EXPECT_FALSE(InputWaiting());
}

// Posted messages are not input: a program's own WM_KEYDOWN draws its frame.
TEST_F(Win32InputWait, PostedMessagesAreNotInput)
{
    Drain();
    ASSERT_TRUE(PostMessageW(hwnd, WM_KEYDOWN, 'T', 0x00140001));
    EXPECT_FALSE(InputWaiting());
}

// A key typed into the window, as the user types it, waits as input until
// it is taken.
TEST_F(Win32InputWait, TypedKeyWaitsUntilTaken)
{
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    Drain();
    if (GetForegroundWindow() != hwnd)
        GTEST_SKIP() << "the window did not become the foreground window";
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = 'T';
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
    bool waited = false;
    for (int tries = 0; tries < 100 && !waited; ++tries) {
        waited = InputWaiting();
        if (!waited)
            Sleep(10);
    }
    EXPECT_TRUE(waited);
    Drain();
    EXPECT_FALSE(InputWaiting());
    EXPECT_EQ(form->Of(WM_KEYDOWN).size(), 1u);
}

TEST_F(Win32InputWait, ManyInvalidationsMakeOnePaintAfterTheQueue)
{
    Drain();
    form->messages.clear();
    for (int i = 0; i < 5; ++i)
        InvalidateNativeWindow(form->Handle());
    ASSERT_TRUE(PostMessageW(hwnd, WM_KEYDOWN, 'T', 0x00140001));
    Drain();
    ASSERT_EQ(form->Of(WM_PAINT).size(), 1u);
    std::vector<unsigned> order;
    for (const TMessage& message : form->messages)
        if (message.Msg == WM_PAINT || message.Msg == WM_KEYDOWN)
            order.push_back(message.Msg);
    EXPECT_EQ(order, (std::vector<unsigned>{WM_KEYDOWN, WM_PAINT}));
}

}  // namespace
