// UTF-8 in the program, UTF-16 at the API: what Windows shows is read back
// from the real windows and boxes.
#include "Win32TestSupport.h"

#include "Application.h"
#include "Dialogs.h"


namespace {

struct TextCase {
    const char* name;
    std::string utf8;
    std::wstring shown;
};

// GoogleTest finds this overload by the argument's type and prints the case's name when a test
// fails, instead of the bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class Win32Caption : public ::testing::TestWithParam<TextCase> {};

std::wstring WindowText(::HWND hwnd)
{
    // The length excludes the closing null, which GetWindowTextW also writes, hence the extra
    // character. The count it returns leaves the null out again: "Orvex" has length 5, gets a
    // buffer of 6 and is cut back to 5.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

TEST_P(Win32Caption, IsShownAsWritten)
{
    TFormResource resource = RecordingForm::DefaultResource();
    resource.Caption = GetParam().utf8;
    RecordingForm form(nullptr, resource);
    EXPECT_EQ(WindowText(Win32Window(form)), GetParam().shown);
    // The prefix makes this caption differ from the first in each case, the empty one included, so
    // a window that kept its old title would fail.
    form.SetCaption("x" + GetParam().utf8);
    EXPECT_EQ(WindowText(Win32Window(form)), L"x" + GetParam().shown);
    EXPECT_EQ(form.Caption(), "x" + GetParam().utf8);
}

// The bytes F0 9F 99 82 are the one code point U+1F642, which takes two UTF-16 units. FF never
// occurs in UTF-8, so the window is expected to show U+FFFD for it, while Caption() still returns
// the byte as given. The literals around it are split because a hex escape would take the "b" as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Win32Caption,
    ::testing::Values(TextCase{"Ascii", "Orvex", L"Orvex"},
                      TextCase{"Polish", "Zażółć gęślą jaźń – Mgła", L"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144 \u2013 Mg\u0142a"},
                      TextCase{"BeyondTheBasicPlane", "k\xF0\x9F\x99\x82t", L"k\U0001F642t"},
                      TextCase{"NoUtf8", "a\xFF" "b", L"a\uFFFD" "b"},
                      TextCase{"Empty", "", L""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

using Win32Box = ShownFormTest;

TEST_F(Win32Box, OwnedBoxShowsItsTextsAndDisablesItsOwner)
{
    // ownerEnabled starts as true, so the check for false fails too when the watcher never got to
    // look at a box.
    SeenBox seen;
    BoxWatcher watcher([&](::HWND box) { seen = Describe(box, hwnd); });
    ShowInformationBox(form->Handle(), "Brak pliku tekstury źdźbło.bmp\nDruga linia", "Tytuł – ąę");
    EXPECT_EQ(watcher.boxesSeen, 1);
    EXPECT_EQ(seen.title, L"Tytu\u0142 \u2013 \u0105\u0119");
    EXPECT_EQ(seen.text, L"Brak pliku tekstury \u017ad\u017ab\u0142o.bmp\nDruga linia");
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(hwnd));
}

// Without an owner the box is modal for every window of the program.
TEST_F(Win32Box, BoxWithoutOwnerDisablesTheProgramsWindows)
{
    SeenBox seen;
    BoxWatcher watcher([&](::HWND box) { seen = Describe(box, hwnd); });
    ShowMessage("Wiadomość");
    EXPECT_EQ(watcher.boxesSeen, 1);
    EXPECT_EQ(seen.text, L"Wiadomo\u015b\u0107");
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(hwnd));
}

// What the user does in the program's windows while the box is open is
// not delivered, also after it closes.
TEST_F(Win32Box, InputMeanwhileIsDropped)
{
    form->messages.clear();
    // The callback runs while ShowMessage is still waiting, so both messages reach the queue with
    // the box open.
    BoxWatcher watcher([&](::HWND) {
        PostMessageW(hwnd, WM_KEYDOWN, 'T', 0);
        PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    });
    ShowMessage("Wiadomość");
    // Input that was only held back would arrive here, so the empty lists below also cover the
    // time after the box.
    Drain();
    // No button-up follows the press, so a capture taken for it is given back by hand.
    ReleaseCapture();
    EXPECT_EQ(watcher.boxesSeen, 1);
    EXPECT_TRUE(form->Of(WM_KEYDOWN).empty());
    EXPECT_TRUE(form->Of(WM_LBUTTONDOWN).empty());
}

// Input that was waiting when the box opened comes once it has closed.
TEST_F(Win32Box, InputBeforeTheBoxComesAfterIt)
{
    form->messages.clear();
    PostMessageW(hwnd, WM_KEYDOWN, 'T', 0x00140001);
    PostMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(7, 8));
    // Checked while the box is open: the key posted before it must still be undelivered.
    BoxWatcher watcher([&](::HWND) { EXPECT_TRUE(form->Of(WM_KEYDOWN).empty()); });
    ShowMessage("Wiadomość");
    Drain();
    ReleaseCapture();
    EXPECT_EQ(watcher.boxesSeen, 1);
    // An assertion that ends the test, because indexing an empty list on the next line would be
    // undefined.
    ASSERT_EQ(form->Of(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(form->Of(WM_KEYDOWN)[0].WParam, static_cast<WPARAM>('T'));
    ASSERT_EQ(form->Of(WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(form->Of(WM_RBUTTONDOWN)[0].LParam, MakeLParam(7, 8));
}

}  // namespace
