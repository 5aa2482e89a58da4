// The text's two pieces without GL: UTF-8 read one code point at a time,
// bad bytes included, and the built-in font's coverage of the characters
// it promises.
#include "BuiltInFont.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvex;

namespace {

std::vector<char32_t> CodePoints(const std::string& text)
{
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < text.size();)
        codes.push_back(NextCodePoint(text, at));
    return codes;
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> codes;
};
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8Reading : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Reading, GivesTheCodePoints) { EXPECT_EQ(CodePoints(GetParam().bytes), GetParam().codes); }

constexpr char32_t R = kReplacementCharacter;

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Reading,
    ::testing::Values(
        Utf8Case{"Ascii", "Az 09", {U'A', U'z', U' ', U'0', U'9'}},
        Utf8Case{"Polish", "żółć", {0x17C, 0xF3, 0x142, 0x107}},
        Utf8Case{"ThreeAndFourBytes", "\xE2\x80\x9E\xF0\x9F\x98\x80", {0x201E, 0x1F600}},
        Utf8Case{"Limits", "\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", {0x7F, 0x80, 0xFFFF, 0x10FFFF}},
        Utf8Case{"StrayContinuation", "a\x80" "b", {U'a', R, U'b'}},
        Utf8Case{"InvalidLeads", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
        Utf8Case{"OverlongSlash", "\xC0\xAF", {R, R}},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}},
        Utf8Case{"Surrogate", "\xED\xA0\x80", {R, R, R}},
        Utf8Case{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", {R, R, R, R}},
        // the maximal part of a cut sequence is one character, the next one stays
        Utf8Case{"CutBeforeAnother", "\xE2\x80z", {R, U'z'}},
        Utf8Case{"CutAtTheEnd", "z\xF0\x9F\x98", {U'z', R}},
        Utf8Case{"NulInside", std::string("a\0b", 3), {U'a', 0, U'b'}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

// Every printable character of Basic Latin, Latin-1 and Latin Extended-A
// has its own glyph; the spaces have no bitmap but move the pen.
TEST(BuiltInFont, CoversLatinOneAndExtendedA)
{
    const FontAtlas& font = BuiltInFont();
    std::vector<char32_t> missing;
    for (char32_t code = 0x21; code <= 0x17F; ++code) {
        if (code >= 0x7F && code <= 0xA0)
            continue;  // controls, and the no-break space below
        const FontGlyph& glyph = FindGlyph(font, code);
        if (glyph.code != code || glyph.width == 0 || glyph.advance <= 0)
            missing.push_back(code);
    }
    EXPECT_EQ(missing, std::vector<char32_t>{});
    EXPECT_EQ(FindGlyph(font, U' ').code, U' ');
    EXPECT_GT(FindGlyph(font, U' ').advance, 0);
    EXPECT_EQ(FindGlyph(font, 0xA0).advance, FindGlyph(font, U' ').advance);
}

// What the font lacks, controls among them, takes the replacement glyph,
// which is a visible one.
TEST(BuiltInFont, LacksBecomeTheReplacementCharacter)
{
    const FontAtlas& font = BuiltInFont();
    for (char32_t code : {char32_t(U'\n'), char32_t(0x85), char32_t(0x4E00), char32_t(0x10FFFF)})
        EXPECT_EQ(FindGlyph(font, code).code, kReplacementCharacter) << std::hex << static_cast<unsigned>(code);
    EXPECT_GT(FindGlyph(font, kReplacementCharacter).width, 0);
}

// Every glyph lies inside the atlas, which GL 1.1 takes: sides powers of two.
TEST(BuiltInFont, GlyphsInsideAPowerOfTwoAtlas)
{
    const FontAtlas& font = BuiltInFont();
    EXPECT_EQ(font.width & (font.width - 1), 0);
    EXPECT_EQ(font.height & (font.height - 1), 0);
    for (std::size_t i = 0; i < font.glyphCount; ++i) {
        const FontGlyph& glyph = font.glyphs[i];
        EXPECT_TRUE(glyph.x >= 0 && glyph.y >= 0 && glyph.x + glyph.width <= font.width &&
                    glyph.y + glyph.height <= font.height)
            << std::hex << static_cast<unsigned>(glyph.code);
        if (i > 0) {
            EXPECT_LT(font.glyphs[i - 1].code, glyph.code);
        }
    }
}

}  // namespace
