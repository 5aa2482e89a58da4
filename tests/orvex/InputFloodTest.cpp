// Key presses and wheel steps, each of which draws a frame: paced slower
// than a frame, each draws its own; queued together, each still reaches
// its handler and changes the state, in order, and the batch is drawn
// once, when the queue is empty.
#include "TestForm.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace {

// The form's key handler draws a frame, as the demo's does.
class KeyFrameForm : public TestForm {
public:
    explicit KeyFrameForm(TComponent* owner) : TestForm(owner)
    {
        OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            keys.push_back(key);
            RenderFrame();
        };
    }
    std::vector<std::uint16_t> keys;
};

struct FloodCase {
    const char* name;
    bool wheel;        // wheel steps up, else keys A and B in turn
    int count;
    bool queued;       // all queued before the first is taken, else one at a time
    int framesWanted;  // scenes drawn
};

void PrintTo(const FloodCase& c, std::ostream* out) { *out << c.name; }

const FloodCase kFloodCases[] = {
    {"PacedKeysDrawAFrameEach", false, 5, false, 5},
    {"PacedWheelStepsDrawAFrameEach", true, 5, false, 5},
    {"QueuedKeysDrawOneFrame", false, 300, true, 1},
    {"QueuedWheelStepsDrawOneFrame", true, 300, true, 1},
};

class InputFlood : public ::testing::TestWithParam<FloodCase> {
protected:
    void SetUp() override
    {
        form = MakeShownForm<KeyFrameForm>();
        SettleEvents();
        form->scenes = 0;
    }
    void TearDown() override { form.reset(); }

    void PushOne(int i)
    {
        if (GetParam().wheel)
            PushWheel(*form, 1.0f);
        else
            PushKey(*form, i % 2 == 0 ? SDLK_a : SDLK_b);
    }

    DialogRecorder dialogs;
    std::unique_ptr<KeyFrameForm> form;
};

// Each wheel step up, one after the other, as the form computes it.
float RAfterSteps(float r, int steps)
{
    for (int i = 0; i < steps; ++i)
        r = static_cast<float>((1 / 10.0 + 1.0) * r);
    return r;
}

TEST_P(InputFlood, EveryInputChangesTheStateAndTheFramesFollowThePace)
{
    const FloodCase& c = GetParam();
    const float r = form->R;
    for (int i = 0; i < c.count; ++i) {
        PushOne(i);
        if (!c.queued) {
            PumpEvents();
            EXPECT_EQ(form->scenes, i + 1) << "input " << i << " slower than a frame has no frame of its own";
        }
    }
    PumpEvents();
    if (c.wheel) {
        EXPECT_EQ(form->R, RAfterSteps(r, c.count));
    } else {
        std::vector<std::uint16_t> wanted;
        for (int i = 0; i < c.count; ++i)
            wanted.push_back(i % 2 == 0 ? 'A' : 'B');
        EXPECT_EQ(form->keys, wanted);
    }
    EXPECT_EQ(form->scenes, c.framesWanted);
}

INSTANTIATE_TEST_SUITE_P(Input, InputFlood, ::testing::ValuesIn(kFloodCases),
                         [](const ::testing::TestParamInfo<FloodCase>& info) { return std::string(info.param.name); });

}  // namespace
