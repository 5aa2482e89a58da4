#include "sdl/EventTranslation.h"

#include <gtest/gtest.h>

using namespace orvex;

namespace {

struct KeyCase {
    SDL_Keycode sdl;
    std::uint16_t vk;
};

class KeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, GivesTheWindowsKeyCode) { EXPECT_EQ(VirtualKeyOf(GetParam().sdl), GetParam().vk); }

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(KeyCase{SDLK_0, 48}, KeyCase{SDLK_7, 55}, KeyCase{SDLK_9, 57}, KeyCase{SDLK_a, 65},
                      KeyCase{SDLK_m, 77}, KeyCase{SDLK_z, 90}, KeyCase{SDLK_EQUALS, 187}, KeyCase{SDLK_PLUS, 187},
                      KeyCase{SDLK_MINUS, 189}, KeyCase{SDLK_RETURN, 13}, KeyCase{SDLK_KP_ENTER, 13},
                      KeyCase{SDLK_ESCAPE, 27}, KeyCase{SDLK_F1, 112}, KeyCase{SDLK_F12, 123},
                      // keypad digits are not the main keyboard's digits
                      KeyCase{SDLK_KP_0, 96}, KeyCase{SDLK_KP_1, 97}, KeyCase{SDLK_KP_9, 105},
                      KeyCase{SDLK_KP_PLUS, 107}, KeyCase{SDLK_KP_MINUS, 109}, KeyCase{SDLK_LEFT, 37},
                      KeyCase{SDLK_DOWN, 40}, KeyCase{SDLK_LSHIFT, 16}, KeyCase{SDLK_LGUI, 91},
                      KeyCase{SDLK_CAPSLOCK, 20},
                      // keys without a code are not sent
                      KeyCase{SDLK_UNKNOWN, 0}, KeyCase{0x105, 0}));

}  // namespace
