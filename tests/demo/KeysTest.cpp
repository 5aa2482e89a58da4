#include "DemoTestSupport.h"

#include <SDL.h>

#include <functional>

namespace {

class DemoKeys : public StillFormTest {
protected:
    void Press(int sdlKey, unsigned mod = 0, bool repeat = false)
    {
        PushKey(*form, sdlKey, mod, repeat);
        PumpEvents();
    }
};

struct KeyCase {
    const char* name;
    int sdlKey;
    unsigned mod;
    std::function<void(Switches&)> change;  // empty: nothing changes
    int frames;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

void Flip(bool& b) { b = !b; }
std::function<void(Switches&)> Light(int n)
{
    return [n](Switches& s) { Flip(s.lights[n]); };
}
void Smoothing(Switches& s)
{
    Flip(s.pointSmooth);
    Flip(s.lineSmooth);
    Flip(s.polygonSmooth);
}
void Blend(Switches& s) { Flip(s.blend); }
void Fog(Switches& s) { Flip(s.fog); }
void Room(Switches& s) { Flip(s.room); }
void Texturing(Switches& s) { Flip(s.texturing); }

const KeyCase kKeyCases[] = {
    {"digit0", SDLK_0, 0, Light(0), 1},
    {"digit1", SDLK_1, 0, Light(1), 1},
    {"digit2", SDLK_2, 0, Light(2), 1},
    {"digit3", SDLK_3, 0, Light(3), 1},
    {"digit4", SDLK_4, 0, Light(4), 1},
    {"digit5", SDLK_5, 0, Light(5), 1},
    {"digit6", SDLK_6, 0, Light(6), 1},
    {"digit7", SDLK_7, 0, Light(7), 1},
    {"A", SDLK_a, 0, Smoothing, 1},
    {"B", SDLK_b, 0, Blend, 1},
    {"M", SDLK_m, 0, Fog, 2},
    {"N", SDLK_n, 0, Room, 1},
    {"T", SDLK_t, 0, Texturing, 1},
    // Lock keys and the Super key are no modifiers; a letter acts in either case.
    {"T_capsLock", SDLK_t, KMOD_CAPS, Texturing, 1},
    {"B_numLock", SDLK_b, KMOD_NUM, Blend, 1},
    {"digit1_super", SDLK_1, KMOD_LGUI, Light(1), 1},
    {"N_rightSuper", SDLK_n, KMOD_RGUI, Room, 1},
    // Shift, Ctrl or Alt held: no action, still one frame.
    {"plus_shift", SDLK_EQUALS, KMOD_LSHIFT, {}, 1},
    {"minus_rightShift", SDLK_MINUS, KMOD_RSHIFT, {}, 1},
    {"digit0_ctrl", SDLK_0, KMOD_LCTRL, {}, 1},
    {"M_rightCtrl", SDLK_m, KMOD_RCTRL, {}, 1},
    {"T_alt", SDLK_t, KMOD_LALT, {}, 1},
    {"A_altGr", SDLK_a, KMOD_RALT, {}, 1},
    {"N_shiftCapsLock", SDLK_n, KMOD_LSHIFT | KMOD_CAPS, {}, 1},
    // Keys without an action of their own only re-render.
    {"Q", SDLK_q, 0, {}, 1},
    {"left", SDLK_LEFT, 0, {}, 1},
    {"right", SDLK_RIGHT, 0, {}, 1},
    {"up", SDLK_UP, 0, {}, 1},
    {"down", SDLK_DOWN, 0, {}, 1},
    {"digit8", SDLK_8, 0, {}, 1},
    {"digit9", SDLK_9, 0, {}, 1},
    {"keypad1", SDLK_KP_1, 0, {}, 1},
    {"keypadPlus", SDLK_KP_PLUS, 0, {}, 1},
    {"space", SDLK_SPACE, 0, {}, 1},
};

class DemoKeyTable : public DemoKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DemoKeyTable, ChangesItsSwitchAndRenders)
{
    const KeyCase& c = GetParam();
    Switches expected = ReadSwitches(*form);
    if (c.change)
        c.change(expected);
    Press(c.sdlKey, c.mod);
    EXPECT_EQ(ReadSwitches(*form), expected);
    EXPECT_EQ(form->FrameCount(), c.frames);
    EXPECT_TRUE(dialogs.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, DemoKeyTable, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second press switches back; auto-repeated key-downs count as presses.
TEST_F(DemoKeys, RepeatedPressSwitchesBack)
{
    const Switches start = ReadSwitches(*form);
    for (int key : {SDLK_0, SDLK_4, SDLK_a, SDLK_b, SDLK_m, SDLK_n, SDLK_t}) {
        Press(key);
        Press(key, 0, true);
        EXPECT_EQ(ReadSwitches(*form), start) << SDL_GetKeyName(key);
    }
}

// Each step adds or takes 0.01 to the single-precision value, so fifty
// steps from 0.5 stop just short of the bound and the next one clamps.
TEST_F(DemoKeys, AmbientStepsInSinglePrecisionAndClamps)
{
    const struct {
        int key;
        float afterFifty;
        float tolerance;
        float bound;
    } cases[] = {
        {SDLK_EQUALS, 0.9999995f, 0.0f, 1.0f},
        {SDLK_MINUS, 1.8e-7f, 0.05e-7f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        form->SetNatezenieSwiatlaOtoczenia(0.5f);
        for (int i = 0; i < 50; ++i)
            PushKey(*form, c.key, 0, i > 0);
        PumpEvents();
        EXPECT_NEAR(form->NatezenieSwiatlaOtoczenia(), c.afterFifty, c.tolerance);
        EXPECT_NE(form->NatezenieSwiatlaOtoczenia(), c.bound);
        Press(c.key, 0, true);
        EXPECT_EQ(form->NatezenieSwiatlaOtoczenia(), c.bound);
        Press(c.key);
        EXPECT_EQ(form->NatezenieSwiatlaOtoczenia(), c.bound);
    }
}

// The intensity keys render twice (the setter and the key) and set up the
// lights again, which switches lights 1 and 4 and blending back on.
TEST_F(DemoKeys, AmbientKeysRenderTwiceAndRestoreTheLights)
{
    for (int key : {SDLK_EQUALS, SDLK_MINUS}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        Press(SDLK_1);
        Press(SDLK_4);
        Press(SDLK_b);
        form->ForgetNotes();
        Press(key);
        EXPECT_EQ(form->events, (std::vector<std::string>{"SetupLights", "RenderFrame", "RenderFrame"}));
        const Switches s = ReadSwitches(*form);
        EXPECT_TRUE(s.lights[1]);
        EXPECT_TRUE(s.lights[4]);
        EXPECT_TRUE(s.blend);
    }
}

// The form previews the key: its frame comes first, the framework's own
// action after it.
TEST_F(DemoKeys, FrameworkKeysActAfterTheFrame)
{
    Press(SDLK_F1);
    ASSERT_GE(form->events.size(), 2u);
    EXPECT_EQ(form->events[0], "RenderFrame");
    EXPECT_EQ(form->events[1], "ShowAbout");
    EXPECT_EQ(dialogs.records.size(), 1u);

    form->ForgetNotes();
    Press(SDLK_RETURN);
    ASSERT_GE(form->events.size(), 2u);
    EXPECT_EQ(form->events[0], "RenderFrame");
    EXPECT_EQ(form->events[1], "SetupLights");
    EXPECT_TRUE(form->FullScreen);

    form->ForgetNotes();
    bool closed = false;
    TForm::TCloseEvent close = form->OnClose;
    form->OnClose = [&](TObject* sender, TCloseAction& action) {
        closed = true;
        EXPECT_EQ(form->events, std::vector<std::string>{"RenderFrame"});
        close(sender, action);
    };
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(closed);
}

}  // namespace
