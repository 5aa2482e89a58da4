// The order and number of the messages that queued SDL events give: a run
// of moves comes as one move at its latest position, exposes as one paint
// once nothing else waits, everything else one message an event, in order.
#include "MouseMessages.h"

#include "Application.h"
#include "Timer.h"
#include "TimerSchedule.h"

#include <SDL.h>

#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The test form that writes down the messages the queue delivers.
class LoggingForm : public TestForm {
public:
    explicit LoggingForm(TComponent* owner) : TestForm(owner) {}

    void WndProc(TMessage& message) override
    {
        const std::string entry = Describe(message);
        if (!entry.empty())
            log.push_back(entry);
        if (message.Msg == WM_MOUSEMOVE && onMove)
            onMove();
        if (message.Msg == WM_KEYDOWN)
            keyData.push_back(message.LParam);
        TestForm::WndProc(message);
    }

    std::vector<std::string> log;
    std::vector<LPARAM> keyData;
    std::function<void()> onMove;

private:
    static std::string Describe(const TMessage& m)
    {
        std::ostringstream out;
        switch (m.Msg) {
        case WM_MOUSEMOVE:
            out << "move " << Buttons(m.WParam) << " " << LoWord(m.LParam) << "," << HiWord(m.LParam);
            break;
        case WM_LBUTTONDOWN:
            out << "left down";
            break;
        case WM_LBUTTONUP:
            out << "left up";
            break;
        case WM_KEYDOWN:
            out << "key " << m.WParam;
            break;
        case WM_MOUSEWHEEL:
            out << "wheel " << static_cast<std::int16_t>(HiWord(m.WParam));
            break;
        case WM_PAINT:
            out << "paint";
            break;
        case WM_SIZE:
            out << "size";
            break;
        default:
            break;
        }
        return out.str();
    }
    static std::string Buttons(WPARAM flags)
    {
        std::string text;
        text += (flags & MK_LBUTTON) ? "L" : "";
        text += (flags & MK_RBUTTON) ? "R" : "";
        return text.empty() ? "-" : text;
    }
};

class MessageQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = MakeShownForm<LoggingForm>();
        SettleEvents();
        form->log.clear();
    }
    void TearDown() override { form.reset(); }

    DialogRecorder dialogs;
    std::unique_ptr<LoggingForm> form;
};

using Push = std::function<void(TForm&)>;

Push Motion(unsigned buttons, int x, int y)
{
    return [=](TForm& f) { PushMotion(f, buttons, x, y); };
}
Push Button(int button, bool down, int x, int y)
{
    return [=](TForm& f) { PushButton(f, button, down, x, y); };
}
Push Key(int keycode)
{
    return [=](TForm& f) { PushKey(f, keycode); };
}
Push Wheel(float notches)
{
    return [=](TForm& f) { PushWheel(f, notches); };
}
Push Window(int event)
{
    return [=](TForm& f) { PushWindowEvent(f, event); };
}

struct OrderCase {
    const char* name;
    std::vector<Push> pushes;
    std::vector<std::string> messages;
};

const unsigned kLeft = SDL_BUTTON_LMASK;
const unsigned kRight = SDL_BUTTON_RMASK;

const OrderCase kOrderCases[] = {
    {"MovesQueuedWhileBusyComeAsTheLastThenTheRelease",
     {Button(SDL_BUTTON_LEFT, true, 100, 100), Motion(kLeft, 110, 104), Motion(kLeft, 125, 110),
      Motion(kLeft, 150, 125), Button(SDL_BUTTON_LEFT, false, 150, 125)},
     {"left down", "move L 150,125", "left up"}},
    {"AKeyBetweenMovesEndsTheRun",
     {Motion(kLeft, 10, 10), Motion(kLeft, 11, 12), Key(SDLK_a), Motion(kLeft, 20, 20), Motion(kLeft, 21, 22)},
     {"move L 11,12", "key 65", "move L 21,22"}},
    {"MovesWithOtherButtonsAreNotMerged",
     {Motion(kLeft, 10, 10), Motion(kLeft | kRight, 20, 20), Motion(kRight, 30, 30), Motion(0, 40, 40)},
     {"move L 10,10", "move LR 20,20", "move R 30,30", "move - 40,40"}},
    // The wheel steps' frames wait for the input behind them: one paint.
    {"EachWheelTurnIsDeliveredAndEndsTheRun",
     {Motion(0, 10, 10), Motion(0, 12, 12), Wheel(1), Wheel(1), Wheel(-1), Motion(0, 14, 14)},
     {"move - 12,12", "wheel 120", "wheel 120", "wheel -120", "move - 14,14", "paint"}},
    {"ExposesGiveOnePaintAfterEverythingElse",
     {Window(SDL_WINDOWEVENT_EXPOSED), Motion(0, 10, 10), Window(SDL_WINDOWEVENT_EXPOSED), Key(SDLK_b),
      Window(SDL_WINDOWEVENT_EXPOSED), Motion(0, 20, 20)},
     {"move - 10,10", "key 66", "move - 20,20", "paint"}},
    {"SizeChangesKeepTheirPlaceAndAreNotMerged",
     {Motion(0, 10, 10), Window(SDL_WINDOWEVENT_SIZE_CHANGED), Window(SDL_WINDOWEVENT_SIZE_CHANGED),
      Motion(0, 20, 20)},
     {"move - 10,10", "size", "size", "move - 20,20"}},
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class QueuedOrder : public MessageQueue, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(QueuedOrder, DeliversTheMessagesInTheOrderOfTheEvents)
{
    for (const Push& push : GetParam().pushes)
        push(*form);
    PumpEvents();
    EXPECT_EQ(form->log, GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(Queue, QueuedOrder, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// A left drag from (100, 100) by way of two moves to (150, 125), its moves
// queued together or each taken before the next comes.
void Drag(LoggingForm& form, bool queuedTogether)
{
    const Push steps[] = {Button(SDL_BUTTON_LEFT, true, 100, 100), Motion(kLeft, 120, 108), Motion(kLeft, 130, 112),
                          Motion(kLeft, 150, 125)};
    for (const Push& step : steps) {
        step(form);
        if (!queuedTogether)
            PumpEvents();
    }
    PumpEvents();
    Button(SDL_BUTTON_LEFT, false, 150, 125)(form);
    PumpEvents();
}

TEST_F(MessageQueue, AMergedDragCommitsWhatTheSameDragMoveByMoveCommits)
{
    Drag(*form, false);
    const float phi = form->Phi;
    const float theta = form->Theta;
    EXPECT_EQ(form->SpeedPhi, 20.0f);
    EXPECT_EQ(form->SpeedTheta, 13.0f);

    form.reset();
    form = MakeShownForm<LoggingForm>();
    SettleEvents();
    form->log.clear();
    Drag(*form, true);
    // The pointer's real crossing back into the window may follow the release.
    ASSERT_GE(form->log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(form->log.begin(), form->log.begin() + 3),
              (std::vector<std::string>{"left down", "move L 150,125", "left up"}));
    EXPECT_EQ(form->Phi, phi);
    EXPECT_EQ(form->Theta, theta);
    // The one move delivered is the whole step from the press.
    EXPECT_EQ(form->SpeedPhi, 50.0f);
    EXPECT_EQ(form->SpeedTheta, 25.0f);
    EXPECT_TRUE(form->RotationTimer->Enabled());
}

TEST_F(MessageQueue, ADueTickEndsTheRunOfMoves)
{
    Motion(0, 10, 10)(*form);
    Motion(0, 11, 11)(*form);
    TTimer timer(nullptr);
    timer.SetInterval(30);
    timer.OnTimer = [this](TObject*) { form->log.push_back("tick"); };
    std::this_thread::sleep_until(TimerSchedule::Deadline(timer) + 5ms);
    Motion(0, 12, 12)(*form);
    Motion(0, 13, 13)(*form);
    for (int round = 0; round < 3; ++round)
        Application.HandleMessage(0);
    EXPECT_EQ(form->log, (std::vector<std::string>{"move - 11,11", "tick", "move - 13,13"}));
}

// ProcessMessages as well as HandleMessage: a tick that falls due while
// the first of three queued messages is handled comes before the second.
TEST_F(MessageQueue, ATickDueDuringProcessMessagesComesBetweenItsMessages)
{
    TTimer timer(nullptr);
    timer.SetInterval(30);
    timer.OnTimer = [this](TObject*) { form->log.push_back("tick"); };
    bool first = true;
    form->onMove = [&] {
        if (first)
            std::this_thread::sleep_until(TimerSchedule::Deadline(timer) + 5ms);
        first = false;
    };
    // Other buttons each time, so that no two moves make one.
    Motion(0, 10, 10)(*form);
    Motion(kLeft, 11, 11)(*form);
    Motion(0, 12, 12)(*form);
    Application.ProcessMessages();
    form->onMove = nullptr;
    EXPECT_EQ(form->log, (std::vector<std::string>{"move - 10,10", "tick", "move L 11,11", "move - 12,12"}));
}

// The key data of a key-down: a repeat count of 1, and bit 30, the key's
// previous state, set for an auto-repeat only.
struct KeyDataCase {
    const char* name;
    bool autoRepeat;
};

void PrintTo(const KeyDataCase& c, std::ostream* out) { *out << c.name; }

class KeyData : public MessageQueue, public ::testing::WithParamInterface<KeyDataCase> {};

TEST_P(KeyData, TellsAnAutoRepeatByBit30)
{
    PushKey(*form, SDLK_a, 0, GetParam().autoRepeat);
    PumpEvents();
    ASSERT_EQ(form->keyData.size(), 1u);
    const LPARAM data = form->keyData[0];
    EXPECT_EQ(data & 0xFFFF, 1);
    EXPECT_EQ((data >> 30 & 1) == 1, GetParam().autoRepeat);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyData,
                         ::testing::Values(KeyDataCase{"FirstPress", false}, KeyDataCase{"AutoRepeat", true}),
                         [](const ::testing::TestParamInfo<KeyDataCase>& info) { return info.param.name; });

TEST_F(MessageQueue, ATimerKeepsTickingThroughAnEndlessStreamOfMoves)
{
    TTimer timer(nullptr);
    timer.SetInterval(10);
    int moves = 0;
    std::vector<int> movesAtTick;
    std::vector<bool> moveWaitingAtTick;
    // Every move handled sends the next one: there is always one waiting.
    form->onMove = [&] {
        ++moves;
        Motion(kLeft, moves % 100, 50)(*form);
    };
    timer.OnTimer = [&](TObject*) {
        movesAtTick.push_back(moves);
        moveWaitingAtTick.push_back(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) > 0);
    };
    Motion(kLeft, 0, 50)(*form);
    for (int round = 0; round < 100000 && movesAtTick.size() < 5; ++round)
        Application.HandleMessage(1000);
    form->onMove = nullptr;
    ASSERT_EQ(movesAtTick.size(), 5u);
    for (std::size_t tick = 0; tick < movesAtTick.size(); ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_TRUE(moveWaitingAtTick[tick]);
        // Nor do the ticks hold the moves up: some came since the last tick.
        EXPECT_GT(movesAtTick[tick], tick == 0 ? 0 : movesAtTick[tick - 1]);
    }
    PumpEvents();
}

}  // namespace
