// The real demo under the X server: the pointer turns the view, moves it
// and zooms it, and a release with speed leaves it turning.
#include "DemoProcess.h"
#include "Shot.h"
#include "Xdo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

Geometry GeometryOf(unsigned long window)
{
    std::istringstream lines(Xdo("getwindowgeometry --shell " + std::to_string(window)).output);
    Geometry g;
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X")
            g.x = value;
        else if (key == "Y")
            g.y = value;
        else if (key == "WIDTH")
            g.width = value;
        else if (key == "HEIGHT")
            g.height = value;
    }
    return g;
}

class DemoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") || !Xdo("getdisplaygeometry").ok)
            GTEST_SKIP() << "no X display or no xdotool";
        demo = std::make_unique<DemoProcess>(ORVEX_DEMO);
        ASSERT_TRUE(demo->Started());
        window = demo->WaitForWindow(30);
        ASSERT_NE(window, 0u) << "the demo's window did not show";
        geometry = GeometryOf(window);
        ASSERT_GT(geometry.width, 0);
    }
    void TearDown() override
    {
        Xdo("mouseup 1");
        Xdo("mouseup 3");
        demo.reset();
    }

    Shot Now() { return TakeShot(ORVEX_XSHOT, window, demo->Folder() + "/shot.ppm"); }

    // Pictures until two in a row are alike: the view stands still.
    Shot Settled()
    {
        Shot last = Now();
        for (const auto deadline = Clock::now() + 10s; Clock::now() < deadline;) {
            std::this_thread::sleep_for(60ms);
            Shot next = Now();
            if (next.Valid() && next == last)
                return next;
            last = std::move(next);
        }
        return {};
    }

    // Whether a picture unlike the given one comes within a few seconds.
    bool ChangesFrom(const Shot& before)
    {
        for (const auto deadline = Clock::now() + 5s; Clock::now() < deadline;) {
            const Shot next = Now();
            if (next.Valid() && next != before)
                return true;
            std::this_thread::sleep_for(30ms);
        }
        return false;
    }

    // The pointer at an offset from the middle of the window.
    void PointAt(int dx, int dy)
    {
        const int x = geometry.x + geometry.width / 2 + dx;
        const int y = geometry.y + geometry.height / 2 + dy;
        ASSERT_TRUE(Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y)).ok);
    }
    void Button(const char* action, int button)
    {
        ASSERT_TRUE(Xdo(std::string(action) + " " + std::to_string(button)).ok);
    }

    std::unique_ptr<DemoProcess> demo;
    unsigned long window = 0;
    Geometry geometry;
};

TEST_F(DemoWindow, MouseTurnsMovesAndZoomsTheView)
{
    const Shot start = Now();
    ASSERT_TRUE(start.Valid());
    EXPECT_TRUE(ChangesFrom(start)) << "the demo spins from the start";

    // A press stops the spin; a left drag turns the view.
    PointAt(0, 0);
    Button("mousedown", 1);
    const Shot stopped = Settled();
    ASSERT_TRUE(stopped.Valid()) << "the press did not stop the spin";
    for (int step = 1; step <= 5; ++step)
        PointAt(10 * step, 4 * step);
    // The last move is a fast one: its speed carries the turn on.
    PointAt(90, 20);
    const Shot turned = Settled();
    ASSERT_TRUE(turned.Valid());
    EXPECT_NE(turned, stopped) << "the left drag did not turn the view";
    Button("mouseup", 1);
    EXPECT_TRUE(ChangesFrom(turned)) << "no free rotation after the release";
    EXPECT_TRUE(ChangesFrom(Now())) << "the free rotation did not go on";

    // A right press stops it again; a right drag moves the scene right.
    PointAt(0, 0);
    Button("mousedown", 3);
    const Shot beforePan = Settled();
    ASSERT_TRUE(beforePan.Valid()) << "the right press did not stop the rotation";
    PointAt(40, 0);
    PointAt(75, 0);
    const Shot panned = Settled();
    Button("mouseup", 3);
    ASSERT_TRUE(panned.Valid());
    const LitArea before = MeasureLitArea(beforePan);
    const LitArea after = MeasureLitArea(panned);
    ASSERT_GT(before.pixels, 1000) << "no scene to be seen";
    EXPECT_GT(after.centreX, before.centreX + 50) << "the right drag did not move the scene to the right";
    EXPECT_NEAR(after.centreY, before.centreY, 20);
    EXPECT_EQ(Settled(), panned) << "the right release changed the view";

    // The wheel toward the user brings the eye nearer, away takes it off.
    Button("click", 5);
    ASSERT_TRUE(ChangesFrom(panned));
    const LitArea nearer = MeasureLitArea(Settled());
    EXPECT_GT(nearer.pixels, after.pixels * 1.1) << "the wheel toward the user did not enlarge the scene";
    Button("click", 4);
    Button("click", 4);
    Shot farther = Settled();
    EXPECT_LT(MeasureLitArea(farther).pixels, after.pixels * 0.95) << "the wheel away did not shrink the scene";
    EXPECT_TRUE(demo->Running());
}

}  // namespace
