// The bound on the end after a request to end: the program ends at once,
// with 128 + the signal's number, once the GUI thread has been inside one
// and the same read of the display for the deadline since the request, and
// never while it runs code of its own or goes on with short reads.
#include "Application.h"

#include "sdl/EndDeadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <thread>
#include <vector>

using namespace orvex;
using namespace orvex::sdl;

namespace {

enum class Doing {
    OwnCode,
    // One read of the display that lasts the whole step.
    OneRead,
    // Reads of 5 ms with 5 ms of the program's own code between them, as a
    // program that goes on drawing frames after the request.
    ShortReads,
    // A handler at work that keeps the windows answering: the real pump.
    ProcessingMessages,
};

// What the GUI thread does after the request, in order.
struct Step {
    Doing doing;
    int ms;
};

struct EndCase {
    const char* name;
    int signal;  // 0: no request
    std::vector<Step> steps;
    bool cutShort;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

// The status of a program whose steps ran to their end.
constexpr int kRanToTheEnd = 3;
constexpr auto kSlice = std::chrono::milliseconds(5);

void Sleep(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

void RunStep(const Step& step)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(step.ms);
    switch (step.doing) {
    case Doing::OwnCode:
        Sleep(std::chrono::milliseconds(step.ms));
        break;
    case Doing::OneRead: {
        DisplayRead read("the test's read");
        Sleep(std::chrono::milliseconds(step.ms));
        break;
    }
    case Doing::ShortReads:
        while (std::chrono::steady_clock::now() < end) {
            {
                DisplayRead read("the test's read");
                Sleep(kSlice);
            }
            Sleep(kSlice);
        }
        break;
    case Doing::ProcessingMessages:
        while (std::chrono::steady_clock::now() < end) {
            Application.ProcessMessages();
            Sleep(kSlice);
        }
        break;
    }
}

[[noreturn]] void RunAfterTheRequest(const EndCase& c)
{
    Application.Initialize();
    if (c.signal != 0)
        std::raise(c.signal);
    for (const Step& step : c.steps)
        RunStep(step);
    std::_Exit(kRanToTheEnd);
}

class EndDeadlineTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndDeadlineTest, CutsShortOnlyOneReadThatHeldTheRequestForTheDeadline)
{
    const EndCase& c = GetParam();
    // A process of its own: its watch thread and its display connection.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (c.cutShort) {
        const char* line = c.signal == SIGINT ? "ended at once, without the usual teardown: .* inside one call, the "
                                                "test's read, .*\\(SIGINT: status 130\\)"
                                              : "ended at once, without the usual teardown: .* inside one call, the "
                                                "test's read, .*\\(SIGTERM: status 143\\)";
        EXPECT_EXIT(RunAfterTheRequest(c), ::testing::ExitedWithCode(128 + c.signal), line);
    } else {
        EXPECT_EXIT(RunAfterTheRequest(c), ::testing::ExitedWithCode(kRanToTheEnd), "");
    }
}

constexpr int kPast = kEndDeadlineMs * 2;
constexpr int kLong = 10'000;

INSTANTIATE_TEST_SUITE_P(
    Cases, EndDeadlineTest,
    ::testing::Values(
        EndCase{"ReadPastTheDeadline", SIGTERM, {{Doing::OneRead, kLong}}, true},
        EndCase{"ReadPastTheDeadlineOnSigint", SIGINT, {{Doing::OneRead, kLong}}, true},
        // Held from the read's start on: the own code before it does not count.
        EndCase{"ReadEnteredAfterTheDeadline", SIGTERM, {{Doing::OwnCode, kPast}, {Doing::OneRead, kLong}}, true},
        EndCase{"OwnCodePastTheDeadline", SIGTERM, {{Doing::OwnCode, kPast}}, false},
        EndCase{"ReadEndedBeforeTheDeadline", SIGTERM,
                {{Doing::OneRead, kEndDeadlineMs / 4}, {Doing::OwnCode, kPast}}, false},
        EndCase{"ShortReadsPastTheDeadline", SIGTERM, {{Doing::ShortReads, kPast}}, false},
        EndCase{"HandlerProcessingMessagesPastTheDeadline", SIGTERM, {{Doing::ProcessingMessages, kPast}}, false},
        EndCase{"ReadWithoutARequest", 0, {{Doing::OneRead, kPast}}, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
