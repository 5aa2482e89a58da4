/*
 * Turns SIGTERM, SIGINT and SIGHUP into a flag and a byte in a pipe, so that ordinary code can act
 * on them outside the handler. CatchEndSignals opens the pipe before it installs the handler, and
 * ReleaseEndSignals undoes both in reverse. In between, the handler sets the flag, passes the
 * request to the deadline and the open box, then wakes the waiting loop.
 */
#include "EndSignals.h"

#include "BoxSignals.h"
#include "EndDeadline.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

namespace orvex::sdl {

namespace {

struct EndSignal {
    int number;
    const char* name;
};
constexpr EndSignal kEndSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
constexpr int kSignalCount = sizeof kEndSignals / sizeof kEndSignals[0];

// Written by the handler, read by the GUI thread: lock-free atomics only.
std::atomic<int> signalled{0};
std::atomic<int> wakeWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs lock-free flags");

int wakeRead = -1;
// Kept apart from signalled, which stays set once the request is taken: EndSignalled goes on
// answering true while EndRequestPending turns false.
bool taken = false;
bool caught[kSignalCount] = {};
struct sigaction previous[kSignalCount] {};

void OnEndSignal(int signal)
{
    // The handler can interrupt code between a failed call and its look at errno.
    const int savedErrno = errno;
    signalled.store(1);
    NoteEndRequest(signal);
    CloseBoxOnEndSignal();
    const int fd = wakeWrite.load();
    if (fd >= 0) {
        const char byte = 1;
        // A full pipe is awake already.
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

bool OpenWakePipe()
{
    int fds[2];
    // Non-blocking at both ends: a write to a full pipe must not hang the handler, and the drain's
    // last read must return on an empty one.
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return false;
    wakeRead = fds[0];
    wakeWrite.store(fds[1]);
    return true;
}

void CloseWakePipe()
{
    // The handler sees -1 before the descriptor closes, so a later signal does not write to a
    // closed or reused number.
    const int fd = wakeWrite.exchange(-1);
    if (fd >= 0)
        close(fd);
    if (wakeRead >= 0)
        close(wakeRead);
    wakeRead = -1;
}

bool Ignored(int signal)
{
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void CatchEndSignals()
{
    signalled.store(0);
    taken = false;
    // Without the pipe a wait still ends: poll returns on the signal.
    OpenWakePipe();
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // Each of the signals blocks the others while the handler runs, so it does not nest.
    for (const EndSignal& signal : kEndSignals)
        sigaddset(&action.sa_mask, signal.number);
    // Library calls that a signal interrupts go on: the loop sees the flag.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i)
        caught[i] = !Ignored(kEndSignals[i].number) && sigaction(kEndSignals[i].number, &action, &previous[i]) == 0;
}

void ReleaseEndSignals()
{
    // Only signals caught here are put back; an ignored one was left alone and has no saved
    // action.
    for (int i = 0; i < kSignalCount; ++i)
        if (std::exchange(caught[i], false))
            sigaction(kEndSignals[i].number, &previous[i], nullptr);
    CloseWakePipe();
    signalled.store(0);
    taken = false;
}

void DefaultEndSignals()
{
    for (const EndSignal& signal : kEndSignals)
        std::signal(signal.number, SIG_DFL);
}

const char* EndSignalName(int signal)
{
    for (const EndSignal& known : kEndSignals)
        if (known.number == signal)
            return known.name;
    return "a signal";
}

bool EndSignalled() { return signalled.load() != 0; }

bool EndRequestPending() { return EndSignalled() && !taken; }

// Further signals give no second true until CatchEndSignals or ReleaseEndSignals clears taken.
bool TakeEndRequest()
{
    if (!EndRequestPending())
        return false;
    taken = true;
    return true;
}

int EndSignalWakeFd() { return wakeRead; }

void DrainEndSignalWake()
{
    char bytes[64];
    while (wakeRead >= 0 && read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace orvex::sdl
