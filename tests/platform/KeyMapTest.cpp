/*
 * Each case pairs an SDL keycode with the Windows virtual key code expected from VirtualKeyOf, and
 * a single parameterised test compares the two. The table covers digits, letters, punctuation,
 * function keys, the keypad and modifiers, along with keys that have no code.
 */
#include "sdl/EventTranslation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace orvex;
using namespace orvex::sdl;

namespace {

struct KeyCase {
    const char* name;
    SDL_Keycode sdl;
    // Zero stands for a key without a Windows code.
    std::uint16_t vk;
};

// What the test list shows for a case.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name << " -> " << c.vk; }

class KeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, GivesTheWindowsKeyCode) { EXPECT_EQ(VirtualKeyOf(GetParam().sdl), GetParam().vk); }

// Letters expect the code of their capital, so SDLK_a gives 65, and two SDL keys may share a code,
// as EQUALS and PLUS do with 187. The case name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(KeyCase{"0", SDLK_0, 48}, KeyCase{"7", SDLK_7, 55}, KeyCase{"9", SDLK_9, 57}, KeyCase{"a", SDLK_a, 65},
                      KeyCase{"m", SDLK_m, 77}, KeyCase{"z", SDLK_z, 90}, KeyCase{"EQUALS", SDLK_EQUALS, 187}, KeyCase{"PLUS", SDLK_PLUS, 187},
                      KeyCase{"MINUS", SDLK_MINUS, 189}, KeyCase{"RETURN", SDLK_RETURN, 13}, KeyCase{"KP_ENTER", SDLK_KP_ENTER, 13},
                      KeyCase{"ESCAPE", SDLK_ESCAPE, 27}, KeyCase{"F1", SDLK_F1, 112}, KeyCase{"F12", SDLK_F12, 123},
                      // keypad digits are not the main keyboard's digits
                      KeyCase{"KP_0", SDLK_KP_0, 96}, KeyCase{"KP_1", SDLK_KP_1, 97}, KeyCase{"KP_9", SDLK_KP_9, 105},
                      KeyCase{"KP_PLUS", SDLK_KP_PLUS, 107}, KeyCase{"KP_MINUS", SDLK_KP_MINUS, 109}, KeyCase{"LEFT", SDLK_LEFT, 37},
                      KeyCase{"DOWN", SDLK_DOWN, 40}, KeyCase{"LSHIFT", SDLK_LSHIFT, 16}, KeyCase{"LGUI", SDLK_LGUI, 91},
                      KeyCase{"CAPSLOCK", SDLK_CAPSLOCK, 20},
                      // keys without a code are not sent
                      KeyCase{"UNKNOWN", SDLK_UNKNOWN, 0}, KeyCase{"Code0x105", 0x105, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
