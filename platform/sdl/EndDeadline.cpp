#include "EndDeadline.h"

#include "EndSignals.h"
#include "ReadyLine.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace orvex::sdl {

namespace {

// The GUI thread is looked at this often from the request on: the end
// comes at most this much past the deadline.
constexpr std::int64_t kLookNs = 10'000'000;
constexpr std::int64_t kDeadlineNs = std::int64_t{kEndDeadlineMs} * 1'000'000;

// Read by the signal handler and the watch thread: lock-free atomics only.
std::atomic<bool> requested{false};
std::atomic<int> requestSignal{0};
std::atomic<bool> watching{false};
std::atomic<bool> stopping{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the signal handler needs lock-free atomics");

// Written by the GUI thread, read by the watch thread.
std::atomic<int> readDepth{0};
// Counts the outermost reads entered: two looks that find the same count
// inside a read found the GUI thread inside the same read all along.
std::atomic<std::uint64_t> readsEntered{0};
std::atomic<const char*> readCall{""};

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

// What one look sees of the GUI thread: inside which read, if any.
struct Look {
    std::int64_t at;
    bool reading;
    std::uint64_t read;
};

Look LookAtGuiThread() { return Look{Now(), readDepth.load() > 0, readsEntered.load()}; }

// Since when, look by look, the GUI thread has been inside one and the
// same read; from the request's first look at the earliest.
class HeldRead {
public:
    explicit HeldRead(const Look& first) : last_(first), since_(first.at) {}

    void Add(const Look& look)
    {
        if (!look.reading || !last_.reading || look.read != last_.read)
            since_ = look.at;
        last_ = look;
    }

    bool PastTheDeadline() const { return last_.reading && last_.at - since_ >= kDeadlineNs; }

private:
    Look last_;
    std::int64_t since_;
};

// The number in decimal, in room of the caller's: nothing is allocated.
std::string_view Decimal(int value, char (&room)[12])
{
    char* end = room + sizeof room;
    char* at = end;
    unsigned left = static_cast<unsigned>(value);
    do {
        *--at = static_cast<char>('0' + left % 10);
        left /= 10;
    } while (left != 0);
    return std::string_view(at, static_cast<std::size_t>(end - at));
}

// The status a shell gives a program that the signal killed.
int SignalStatus(int signal) { return 128 + signal; }

[[noreturn]] void EndAtOnce()
{
    const int signal = requestSignal.load();
    char status[12];
    message.Write({readCall.load(), ", which reads the display's backlog before it returns (", EndSignalName(signal),
                   ": status ", Decimal(SignalStatus(signal), status), ")\n"});
    _exit(SignalStatus(signal));
}

void Watch()
{
    WaitForPost();
    if (stopping.load())
        return;
    HeldRead held(LookAtGuiThread());
    // Only the stop posts again: a later request keeps the first one's deadline.
    while (!PostedBefore(Now() + kLookNs)) {
        held.Add(LookAtGuiThread());
        if (held.PastTheDeadline())
            EndAtOnce();
    }
}

}  // namespace

void StartEndDeadline(const std::string& title)
{
    if (watching.load())
        return;
    message.Set(title + ": ended at once, without the usual teardown: for " + std::to_string(kEndDeadlineMs) +
                " ms after the request to end the program waited inside one call, ");
    requested.store(false);
    requestSignal.store(0);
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

void NoteEndRequest(int signal)
{
    if (!watching.load())
        return;
    if (!requested.exchange(true)) {
        requestSignal.store(signal);
        sem_post(&posted);
    }
}

DisplayRead::DisplayRead(const char* call)
{
    if (readDepth.load() == 0) {
        readCall.store(call);
        readsEntered.fetch_add(1);
    }
    readDepth.fetch_add(1);
}

DisplayRead::~DisplayRead() { readDepth.fetch_sub(1); }

}  // namespace orvex::sdl
