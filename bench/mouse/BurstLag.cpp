/*
 * Measures how far the form falls behind a burst of pointer moves. MeasureBurstLag presses the
 * button, lets a child process send the moves while this thread runs the message loop, and waits
 * until the form holds the last position. A second thread only waits for the child to end and
 * notes the time.
 */
#include "BurstLag.h"

#include "sdl/NativeWindow.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <sys/wait.h>

using namespace orvex;

namespace {

using Clock = BenchForm::Clock;

struct Point {
    int x, y;
};

// Consecutive points always differ; the last one is met only once.
Point BurstPoint(Point origin, int i) { return {origin.x + i % 400, origin.y + i / 400}; }

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// Starts one xdotool that sends every move, as fast as it can.
pid_t SendMoves(Point origin, int moves)
{
    std::vector<std::string> words{"xdotool"};
    for (int i = 0; i < moves; ++i) {
        const Point p = BurstPoint(origin, i);
        words.insert(words.end(), {"mousemove", std::to_string(p.x), std::to_string(p.y)});
    }
    // These pointers lead into the strings of words, which must not change from here on; execvp
    // needs the null at the end.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp("xdotool", argv.data());
        // Reached only if execvp fails. _exit leaves the child without running the parent's exit
        // handlers or flushing its copied buffers.
        _exit(127);
    }
    return pid;
}

// Runs the loop until done holds, for a few seconds at most.
template <class Done>
bool LoopUntil(Done done)
{
    for (const auto deadline = Clock::now() + std::chrono::seconds(20); Clock::now() < deadline;) {
        if (done())
            return true;
        Application.HandleMessage(5);
    }
    return done();
}

}  // namespace

BurstResult MeasureBurstLag(BenchForm& form, int moves)
{
    BurstResult result;
    result.moves = moves;
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(form.Handle()->sdl, &left, &top);
    const Point origin{left + 200, top + 200};
    // For 1000 moves the last index is 999, which lies 999 % 400 = 199 right of the origin and 999
    // / 400 = 2 below it: client position (399, 202).
    const Point last = BurstPoint(origin, moves - 1);
    const Point lastClient{last.x - left, last.y - top};

    if (!Xdo("mousemove " + std::to_string(origin.x) + " " + std::to_string(origin.y) + " mousedown 1"))
        return result;
    // The burst must not start until the form has taken the press, or its first moves would not
    // belong to a drag.
    if (!LoopUntil([&] { return form.MouseDownX == 200 && form.MouseDownY == 200; })) {
        Xdo("mouseup 1");
        return result;
    }
    const long framesBefore = form.frames;
    const auto started = Clock::now();
    const pid_t sender = SendMoves(origin, moves);
    std::atomic<bool> sent{false};
    Clock::time_point sentAt{};
    // The sender has written its last move once it has ended.
    std::thread waiter([&] {
        waitpid(sender, nullptr, 0);
        sentAt = Clock::now();
        sent = true;
    });
    bool countedQueue = false;
    const bool shown = LoopUntil([&] {
        if (sent && !countedQueue) {
            // Counts one frame as one move handled: 1000 moves and 700 frames so far give 300
            // still queued. Taken once, at the first check after the sender has ended.
            result.queuedAtLastSend = moves - static_cast<int>(form.frames - framesBefore);
            countedQueue = true;
        }
        return sent && form.LastMouseX == lastClient.x && form.LastMouseY == lastClient.y;
    });
    // Joined before any return, as destroying a running std::thread ends the program; after it
    // sentAt can be read without a race.
    waiter.join();
    Xdo("mouseup 1");
    if (!shown)
        return result;
    result.sendSeconds = std::chrono::duration<double>(sentAt - started).count();
    result.lagMs = std::chrono::duration<double, std::milli>(form.lastFrame - sentAt).count();
    result.ok = true;
    return result;
}
