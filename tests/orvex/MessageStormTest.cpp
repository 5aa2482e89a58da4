// Long seeded random runs of every message the window procedure handles,
// and of the settings and ticks between them, against a real form. After
// each message the camera must be sound: finite, R positive and normal,
// the angles wrapped once at a left release, and the rotation timer
// enabled exactly while free rotation runs. A failure names the seed; set
// ORVEX_STORM_SEED to run one seed more.
#include "MouseMessages.h"

#include "sdl/NativeWindow.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

using namespace orvex::sdl;

namespace {

constexpr int kMessagesPerSeed = 1500;
constexpr std::size_t kMessagesShown = 12;

// One turn off, once, as a left release wraps a committed angle.
float WrappedOnce(float angle)
{
    if (angle >= 360.0f)
        angle -= 360.0f;
    if (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

class MessageStorm : public OrvexTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        OrvexTest::SetUp();
        random.seed(GetParam());
    }

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }
    template <class T>
    T OneOf(std::initializer_list<T> values)
    {
        return *(values.begin() + Below(static_cast<int>(values.size())));
    }
    // Mostly on or near the window; now and then any word, which a move
    // reads as a position past the left or upper edge.
    unsigned Word() { return Below(4) == 0 ? static_cast<unsigned>(Below(65536)) : static_cast<unsigned>(Below(400)); }
    float Speed() { return std::uniform_real_distribution<float>(-50.0f, 50.0f)(random) * OneOf({0.0f, 0.001f, 1.0f}); }

    void Message(unsigned msg, WPARAM wParam, LPARAM lParam)
    {
        std::ostringstream text;
        text << "message 0x" << std::hex << msg << " wParam 0x" << wParam << " lParam 0x" << lParam;
        Note(text.str());
        form->Perform(msg, wParam, lParam);
    }

    // Moves mostly with one button alone, so that drags happen; otherwise
    // any combination of the button and key flags.
    void Move()
    {
        const WPARAM flags = Below(2) == 0 ? OneOf({MK_LBUTTON, MK_RBUTTON}) : static_cast<WPARAM>(Below(128));
        Message(WM_MOUSEMOVE, flags, MakeLParam(Word(), Word()));
    }
    void Button()
    {
        const unsigned msg = OneOf({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN,
                                    WM_MBUTTONUP});
        if (msg == WM_LBUTTONUP)
            ExpectWrappedRelease();
        else
            Message(msg, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MakeLParam(Word(), Word()));
        FollowPress(msg);
    }
    void WheelTurn()
    {
        const int delta = OneOf({0, 120, -120, 1, -1, 360, 32767, -32768, Below(65536) - 32768});
        Message(WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned>(delta)), 0);
    }
    // The procedure reads the client size from the window, not from the
    // message: most size messages carry any size, some follow a real
    // resize of the window to a small or one-pixel size.
    void Size()
    {
        if (Below(4) == 0) {
            Resize();
            return;
        }
        const unsigned side = OneOf({0u, 1u, 32767u, static_cast<unsigned>(Below(32768))});
        Message(OneOf({WM_SIZE, WM_SIZING}), OneOf({SIZE_RESTORED, SIZE_MAXIMIZED}), MakeLParam(side, side));
    }
    void Resize()
    {
        const int width = OneOf({1, 2, 1 + Below(320)});
        const int height = OneOf({1, 2, 1 + Below(240)});
        Note("window resized to " + std::to_string(width) + "x" + std::to_string(height));
        SDL_SetWindowSize(SdlWindowOf(form->Handle()), width, height);
        Message(WM_SIZE, SIZE_RESTORED, MakeLParam(static_cast<unsigned>(width), static_cast<unsigned>(height)));
    }
    // Enter resizes the real window: it comes now and then only, and twice,
    // maximised and back, so that the frames stay small and the run short.
    void Key()
    {
        if (Below(20) == 0) {
            Message(WM_KEYDOWN, VK_RETURN, 0);
            Message(WM_KEYDOWN, VK_RETURN, 0);
            return;
        }
        Message(WM_KEYDOWN, OneOf<WPARAM>({VK_ESCAPE, VK_F1, 'A', '1', VK_SPACE, static_cast<WPARAM>(Below(256))}),
                0);
    }
    void SystemCommand()
    {
        Message(WM_SYSCOMMAND, OneOf<WPARAM>({SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE | 2,
                                              static_cast<WPARAM>(Below(65536))}),
                0);
    }
    void Tick()
    {
        if (!form->RotationTimer->Enabled())
            return;
        Note("tick");
        const bool damped = form->SwobodneObrotyWygaszanie > 0.0f;
        form->RotationTimer->OnTimer(form->RotationTimer);
        if (damped && form->SpeedPhi == 0.0f && form->SpeedTheta == 0.0f)
            running = false;
        if (damped && form->RotationTimer->Enabled() && std::fabs(form->SpeedPhi) < 0.01f &&
            std::fabs(form->SpeedTheta) < 0.01f)
            Problem("a damped tick left both speeds under 0.01 and the rotation running");
    }
    void StartRotation()
    {
        const float phi = Speed();
        const float theta = Speed();
        const float damping = OneOf({0.0f, 0.3f, -1.0f, 4.0f, 0.001f});
        Note("StartFreeRotation(" + std::to_string(phi) + ", " + std::to_string(theta) + ", " +
             std::to_string(damping) + ")");
        form->StartFreeRotation(phi, theta, damping);
        running = true;
    }
    void Setting()
    {
        switch (Below(4)) {
        case 0:
            form->ObslugaMyszy = Below(8) != 0;
            Note(std::string("ObslugaMyszy ") + (form->ObslugaMyszy ? "on" : "off"));
            break;
        case 1:
            form->SwobodneObroty = !form->SwobodneObroty;
            Note(std::string("SwobodneObroty ") + (form->SwobodneObroty ? "on" : "off"));
            break;
        case 2:
            form->InfoInCaption = !form->InfoInCaption;
            Note(std::string("InfoInCaption ") + (form->InfoInCaption ? "on" : "off"));
            break;
        default:
            form->SwobodneObrotyWygaszanie = OneOf({0.0f, 0.3f, -0.5f, 2.0f});
            Note("damping " + std::to_string(form->SwobodneObrotyWygaszanie));
            break;
        }
    }

    // A left release commits the pending angles and wraps each sum once.
    void ExpectWrappedRelease()
    {
        const bool handled = form->ObslugaMyszy;
        const float phi = WrappedOnce(form->Phi + form->DPhi);
        const float theta = WrappedOnce(form->Theta + form->DTheta);
        const bool starts = handled && form->SwobodneObroty && (form->SpeedPhi != 0.0f || form->SpeedTheta != 0.0f);
        Message(WM_LBUTTONUP, 0, MakeLParam(Word(), Word()));
        if (starts)
            running = true;
        if (handled && (form->Phi != phi || form->Theta != theta || form->DPhi != 0.0f || form->DTheta != 0.0f))
            Problem("the release left Phi " + std::to_string(form->Phi) + ", Theta " +
                    std::to_string(form->Theta) + " instead of " + std::to_string(phi) + ", " +
                    std::to_string(theta));
    }

    // A press of either button stops the rotation, as the form sees it.
    void FollowPress(unsigned msg)
    {
        if (form->ObslugaMyszy && (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN))
            running = false;
    }

    void OneStep()
    {
        switch (Below(20)) {
        case 0: case 1: case 2: case 3: case 4: case 5: Move(); break;
        case 6: case 7: case 8: case 9: Button(); break;
        case 10: case 11: WheelTurn(); break;
        case 12: Size(); break;
        case 13: Key(); break;
        case 14: SystemCommand(); break;
        case 15: Message(WM_PAINT, 0, 0); break;
        case 16: case 17: Tick(); break;
        case 18: StartRotation(); break;
        default: Setting(); break;
        }
    }

    void Note(const std::string& text)
    {
        recent.push_back(text);
        if (recent.size() > kMessagesShown)
            recent.pop_front();
    }
    void Problem(const std::string& text) { problems += text + "; "; }

    void CheckCamera()
    {
        const float values[] = {form->Phi, form->Theta, form->R, form->DPhi, form->DTheta, form->X,
                                form->Y, form->DX, form->DY, form->SpeedPhi, form->SpeedTheta};
        for (float value : values)
            if (!std::isfinite(value))
                Problem("a camera value is not finite");
        if (!(form->R > 0.0f) || !std::isnormal(form->R))
            Problem("R is " + std::to_string(form->R));
        if (form->RotationTimer->Enabled() != running)
            Problem(std::string("the timer is ") + (running ? "off" : "on") + " while the rotation " +
                    (running ? "runs" : "stands"));
    }

    std::string Report(int message) const
    {
        std::ostringstream out;
        out << "seed " << GetParam() << ", message " << message << ": " << problems << "\n  "
            << CameraOf(*form) << "\n  the last messages, oldest first:";
        for (const std::string& text : recent)
            out << "\n    " << text;
        return out.str();
    }

    std::mt19937 random;
    bool running = false;
    std::string problems;
    std::deque<std::string> recent;
};

TEST_P(MessageStorm, EveryMessageLeavesASoundCamera)
{
    for (int message = 1; message <= kMessagesPerSeed; ++message) {
        OneStep();
        CheckCamera();
        if (!problems.empty()) {
            ADD_FAILURE() << Report(message);
            return;
        }
    }
}

std::vector<unsigned> Seeds()
{
    std::vector<unsigned> seeds = {1, 2, 3, 4};
    if (const char* extra = std::getenv("ORVEX_STORM_SEED"))
        seeds.push_back(static_cast<unsigned>(std::strtoul(extra, nullptr, 10)));
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(Storm, MessageStorm, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "seed" + std::to_string(info.param);
                         });

}  // namespace
