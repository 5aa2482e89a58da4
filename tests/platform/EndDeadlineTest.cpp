// The bound on the end after a request to end: past the deadline the
// program ends at once, status 0, while the GUI thread is inside the
// window system's display work, and never while it runs code of its own.
#include "Application.h"

#include "sdl/EndDeadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace orvex;
using namespace orvex::sdl;

namespace {

// What the GUI thread does after the request, in order: a time in the
// program's own code or inside display work.
struct Step {
    bool displayWork;
    int ms;
};

struct EndCase {
    const char* name;
    bool requested;
    std::vector<Step> steps;
    // 0: ended by the deadline; 3: the steps ran to their end.
    int status;
};

constexpr int kRanToTheEnd = 3;

[[noreturn]] void RunAfterTheRequest(const EndCase& c)
{
    Application.Initialize();
    if (c.requested)
        std::raise(SIGTERM);
    for (const Step& step : c.steps) {
        if (step.displayWork) {
            DisplayWork work;
            std::this_thread::sleep_for(std::chrono::milliseconds(step.ms));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(step.ms));
        }
    }
    std::_Exit(kRanToTheEnd);
}

class EndDeadlineTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndDeadlineTest, EndsInDisplayWorkOnlyPastTheDeadline)
{
    const EndCase& c = GetParam();
    // A process of its own: its watch thread and its display connection.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (c.status == 0)
        EXPECT_EXIT(RunAfterTheRequest(c), ::testing::ExitedWithCode(0), "ended at once, without the usual teardown");
    else
        EXPECT_EXIT(RunAfterTheRequest(c), ::testing::ExitedWithCode(c.status), "");
}

constexpr int kPast = kEndDeadlineMs * 2;
constexpr int kLong = 10'000;

INSTANTIATE_TEST_SUITE_P(
    Cases, EndDeadlineTest,
    ::testing::Values(EndCase{"DisplayWorkPastTheDeadline", true, {{true, kLong}}, 0},
                      EndCase{"DisplayWorkEnteredAfterTheDeadline", true, {{false, kPast}, {true, kLong}}, 0},
                      EndCase{"OwnCodePastTheDeadline", true, {{false, kPast}}, kRanToTheEnd},
                      EndCase{"DisplayWorkEndedBeforeTheDeadline", true,
                              {{true, kEndDeadlineMs / 4}, {false, kPast}}, kRanToTheEnd},
                      EndCase{"DisplayWorkWithoutARequest", false, {{true, kPast}}, kRanToTheEnd}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
