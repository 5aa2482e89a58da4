// A message box is modal for the whole program: input that reaches the
// form's window while the box is open is dropped when it closes, as a
// disabled owner window drops it; paints and size changes are kept.
#include "TestForm.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

using namespace orvex;

namespace {

// The messages that reach the form, in order.
class RecordingForm : public TestForm {
public:
    using TestForm::TestForm;
    void WndProc(TMessage& message) override
    {
        messages.push_back(message.Msg);
        TestForm::WndProc(message);
    }
    bool Saw(unsigned msg) const { return std::count(messages.begin(), messages.end(), msg) > 0; }

    std::vector<unsigned> messages;
};

struct WindowInput {
    const char* name;
    std::function<void(TForm&)> push;
    unsigned message;  // what it becomes at the form
    bool kept;         // while a box is open
};

const WindowInput kInputs[] = {
    {"KeyDown", [](TForm& f) { PushKey(f, SDLK_a); }, WM_KEYDOWN, false},
    {"LeftButtonDown", [](TForm& f) { PushButton(f, SDL_BUTTON_LEFT, true, 30, 30); }, WM_LBUTTONDOWN, false},
    {"LeftButtonUp", [](TForm& f) { PushButton(f, SDL_BUTTON_LEFT, false, 30, 30); }, WM_LBUTTONUP, false},
    {"RightButtonDown", [](TForm& f) { PushButton(f, SDL_BUTTON_RIGHT, true, 30, 30); }, WM_RBUTTONDOWN, false},
    {"Move", [](TForm& f) { PushMotion(f, 0, 40, 30); }, WM_MOUSEMOVE, false},
    {"DragMove", [](TForm& f) { PushMotion(f, SDL_BUTTON_LMASK, 40, 30); }, WM_MOUSEMOVE, false},
    {"Wheel", [](TForm& f) { PushWheel(f, 1.0f); }, WM_MOUSEWHEEL, false},
    {"Paint", [](TForm& f) { PushWindowEvent(f, SDL_WINDOWEVENT_EXPOSED); }, WM_PAINT, true},
    {"SizeChange",
     [](TForm& f) { PushWindowEvent(f, SDL_WINDOWEVENT_SIZE_CHANGED, TestForm::kWidth, TestForm::kHeight); }, WM_SIZE,
     true},
};

void PrintTo(const WindowInput& input, std::ostream* out) { *out << input.name; }

class ModalBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = MakeShownForm<RecordingForm>();
        SettleEvents();
        form->messages.clear();
    }

    // Opens a box through the dialog layer; while it is open, the sink that
    // stands in for it runs what the window system would send meanwhile.
    void OpenBoxDuring(const std::function<void()>& meanwhile)
    {
        const DialogSink previous = SetDialogSink([&](const DialogRecord& record) {
            boxes.push_back(record.text);
            meanwhile();
        });
        ShowMessage("box");
        SetDialogSink(previous);
        Application.ProcessMessages();
    }

    DialogRecorder recorder;  // boxes opened by the form itself
    std::vector<std::string> boxes;
    std::unique_ptr<RecordingForm> form;
};

class ModalBoxInputTest : public ModalBoxTest, public ::testing::WithParamInterface<WindowInput> {};

TEST_P(ModalBoxInputTest, WhileABoxIsOpenOnlyPaintsAndSizesReachTheForm)
{
    OpenBoxDuring([this] { GetParam().push(*form); });
    EXPECT_EQ(form->Saw(GetParam().message), GetParam().kept);
}

TEST_P(ModalBoxInputTest, BeforeTheBoxOpensEverythingReachesTheFormAfterIt)
{
    GetParam().push(*form);
    OpenBoxDuring([] {});
    EXPECT_TRUE(form->Saw(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Events, ModalBoxInputTest, ::testing::ValuesIn(kInputs),
                         [](const ::testing::TestParamInfo<WindowInput>& info) { return std::string(info.param.name); });

TEST_F(ModalBoxTest, KeysTypedBehindTheAboutBoxDoNothingWhenItCloses)
{
    const float r = form->R;
    OpenBoxDuring([this] {
        for (int i = 0; i < 10; ++i)
            PushKey(*form, SDLK_F1);
        PushWheel(*form, 3.0f);
        PushKey(*form, SDLK_ESCAPE);
        PushWindowEvent(*form, SDL_WINDOWEVENT_EXPOSED);
    });
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(recorder.records.empty()) << "no about box opened behind the first";
    EXPECT_TRUE(form->Visible()) << "Esc behind the box did not close the form";
    EXPECT_EQ(form->R, r);
    EXPECT_FALSE(form->Saw(WM_KEYDOWN));
    EXPECT_FALSE(form->Saw(WM_MOUSEWHEEL));
    EXPECT_TRUE(form->Saw(WM_PAINT));
}

TEST_F(ModalBoxTest, InputAfterTheBoxHasClosedReachesTheForm)
{
    OpenBoxDuring([] {});
    PushKey(*form, SDLK_a);
    Application.ProcessMessages();
    EXPECT_TRUE(form->Saw(WM_KEYDOWN));
}

}  // namespace
