/*
 * Drives one shown form with key and window events queued through SDL, or with messages handed
 * straight to Perform, and checks the window state, dialogs and frames that result. Queued events
 * take effect only once PumpEvents runs, while Perform acts before it returns. The fixture clears
 * the form's counters after the first events have settled, so the frame counts below start from
 * zero in each test.
 */
#include "TestForm.h"

#include <SDL.h>

namespace {

TEST_F(OrvexTest, EnterMaximisesThenRestoresRenderingThroughTheSize)
{
    const int width = form->ClientWidth();
    const int height = form->ClientHeight();
    PushKey(*form, SDLK_RETURN);
    // The first pump handles the key; the second takes what that handling queued in turn, such as
    // the window's new size.
    PumpEvents();
    PumpEvents();
    EXPECT_TRUE(form->FullScreen);
    EXPECT_GT(form->ClientWidth(), width);
    EXPECT_GT(form->frames, 0);

    // Cleared so that the last check counts only frames drawn on the way back.
    form->frames = 0;
    PushKey(*form, SDLK_KP_ENTER, KMOD_LSHIFT);
    PumpEvents();
    PumpEvents();
    EXPECT_FALSE(form->FullScreen);
    EXPECT_EQ(form->ClientWidth(), width);
    EXPECT_EQ(form->ClientHeight(), height);
    EXPECT_GT(form->frames, 0);
}

TEST_F(OrvexTest, WindowManagerMaximiseAndRestoreSetTheFlag)
{
    PushWindowEvent(*form, SDL_WINDOWEVENT_MAXIMIZED);
    PumpEvents();
    EXPECT_TRUE(form->FullScreen);
    PushWindowEvent(*form, SDL_WINDOWEVENT_RESTORED);
    PumpEvents();
    EXPECT_FALSE(form->FullScreen);
    // The command code is the message's word less its four low bits.
    form->Perform(WM_SYSCOMMAND, SC_MAXIMIZE | 0x2);
    // With SC_MAXIMIZE at 0xF030 the word sent is 0xF032, which must still count as a maximise.
    EXPECT_TRUE(form->FullScreen);
    // Minimising neither sets nor clears the flag, so it keeps the true left by the maximise.
    form->Perform(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(form->FullScreen);
}

TEST_F(OrvexTest, EscapeClosesTheForm)
{
    int closes = 0;
    form->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
    PushKey(*form, SDLK_ESCAPE);
    PumpEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form->Visible());
}

TEST_F(OrvexTest, F1ShowsTheAboutBox)
{
    PushKey(*form, SDLK_F1);
    PumpEvents();
    ASSERT_EQ(dialogs.records.size(), 1u);
    const DialogRecord& box = dialogs.records[0];
    EXPECT_EQ(box.kind, DialogRecord::Kind::Information);
    EXPECT_EQ(box.title, "TOrvex");
    EXPECT_EQ(box.owner, form->Handle());
    EXPECT_EQ(box.text, "Orvex 1.1\n\nOpenGL, wersja " + GlVersionText() + "\nGLU, wersja " + GluVersionText());
}

TEST_F(OrvexTest, OtherKeysAreLeftToTheForm)
{
    std::vector<std::uint16_t> keys;
    form->OnKeyDown = [&keys](TObject*, std::uint16_t& key, TShiftState) { keys.push_back(key); };
    for (int key : {SDLK_a, SDLK_q, SDLK_1, SDLK_EQUALS, SDLK_MINUS, SDLK_F2, SDLK_SPACE})
        PushKey(*form, key);
    PumpEvents();
    // Keys arrive as Windows virtual key codes: SDLK_a becomes 'A', equals 187, minus 189 and F2
    // 113.
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{'A', 'Q', '1', 187, 189, 113, ' '}));
    EXPECT_FALSE(form->FullScreen);
    EXPECT_TRUE(dialogs.records.empty());
    EXPECT_EQ(form->frames, 0);
}

TEST_F(OrvexTest, KeyEventRunsBeforeTheFrameworkActs)
{
    std::vector<std::string> order;
    form->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState shift) {
        // The flag is sampled inside the handler, which proves the order: still false here, true
        // once the pump is over.
        order.push_back(form->FullScreen ? "key after toggle" : "key before toggle");
        EXPECT_TRUE(shift.Contains(TShiftState::Ctrl));
    };
    PushKey(*form, SDLK_RETURN, KMOD_LCTRL);
    PumpEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"key before toggle"}));
    EXPECT_TRUE(form->FullScreen);
}

TEST_F(OrvexTest, PaintAndSizeRender)
{
    PushWindowEvent(*form, SDL_WINDOWEVENT_EXPOSED);
    PumpEvents();
    EXPECT_EQ(form->frames, 1);
    form->Perform(WM_SIZE, SIZE_RESTORED, 0);
    form->Perform(WM_SIZING, 0, 0);
    // The count runs on from the expose: 1 plus two for the size messages makes 3, while the light
    // set-ups over the same stretch come to 2.
    EXPECT_EQ(form->frames, 3);
    EXPECT_EQ(form->lightSetups, 2);
}

}  // namespace
