#include "EndDeadline.h"

#include "ReadyLine.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <exception>
#include <string>
#include <thread>
#include <utility>

namespace orvex::sdl {

namespace {

// Once past the deadline the GUI thread is looked at this often: display
// work of a moment (a pump with nothing to read) ends between two looks.
constexpr std::int64_t kLookNs = 10'000'000;
constexpr std::int64_t kDeadlineNs = std::int64_t{kEndDeadlineMs} * 1'000'000;

// Read by the signal handler and the watch thread: lock-free atomics only.
std::atomic<int> displayWork{0};
std::atomic<std::int64_t> requestedAt{0};
std::atomic<bool> watching{false};
std::atomic<bool> stopping{false};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "the signal handler needs lock-free atomics");

sem_t posted;
// On the heap: an exit() while the thread runs (a library's error handler)
// must not find a joinable std::thread among the static destructors.
std::thread* watcher = nullptr;

// Filled before the thread starts: the thread only reads it.
ReadyLine message;

std::int64_t Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// True when a post came before the time (CLOCK_MONOTONIC).
bool PostedBefore(std::int64_t time)
{
    const timespec until{static_cast<time_t>(time / 1'000'000'000), static_cast<long>(time % 1'000'000'000)};
    for (;;) {
        if (sem_clockwait(&posted, CLOCK_MONOTONIC, &until) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

void WaitForPost()
{
    while (sem_wait(&posted) != 0 && errno == EINTR) {
    }
}

[[noreturn]] void EndAtOnce()
{
    message.Write();
    _exit(0);
}

void Watch()
{
    WaitForPost();
    if (stopping.load())
        return;
    std::int64_t next = requestedAt.load() + kDeadlineNs;
    for (;;) {
        // Only the stop posts again: a later request keeps the first one's deadline.
        if (PostedBefore(next))
            return;
        if (displayWork.load() > 0)
            EndAtOnce();
        next = Now() + kLookNs;
    }
}

}  // namespace

void StartEndDeadline(const std::string& title)
{
    if (watching.load())
        return;
    message.Set(title + ": ended at once, without the usual teardown: the display's backlog held the request "
                        "to end for over " + std::to_string(kEndDeadlineMs) + " ms\n");
    requestedAt.store(0);
    stopping.store(false);
    if (sem_init(&posted, 0, 0) != 0)
        return;
    try {
        watcher = new std::thread(Watch);
    } catch (const std::exception&) {
        // Without the thread a request still ends the program, unbounded.
        sem_destroy(&posted);
        return;
    }
    watching.store(true);
}

void StopEndDeadline()
{
    if (!watching.exchange(false))
        return;
    stopping.store(true);
    sem_post(&posted);
    watcher->join();
    delete std::exchange(watcher, nullptr);
    sem_destroy(&posted);
}

void NoteEndRequest()
{
    if (!watching.load())
        return;
    std::int64_t none = 0;
    if (requestedAt.compare_exchange_strong(none, Now()))
        sem_post(&posted);
}

DisplayWork::DisplayWork() { displayWork.fetch_add(1); }

DisplayWork::~DisplayWork() { displayWork.fetch_sub(1); }

}  // namespace orvex::sdl
