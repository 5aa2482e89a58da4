#include "MappingGuard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

namespace orvex {

namespace {

// The handler reads the table with lock-free atomics only, which is safe
// in a signal handler; a slot is in use from its claim to its release.
enum SlotState : int { kFree, kClaimed, kWatched };

struct Slot {
    std::atomic<int> state{kFree};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> lost{false};
};

constexpr int kSlots = 64;
Slot slots[kSlots];

struct sigaction previousAction;
std::uintptr_t pageSize = 4096;
bool installed = false;
std::once_flag installOnce;

// Zero pages from the lost one to the end of the range: once a file is
// short, every later page of the mapping is gone too. mmap is a bare
// system call, safe in a handler though POSIX does not list it.
bool ReplaceLostPages(const Slot& slot, std::uintptr_t address)
{
    const std::uintptr_t first = address & ~(pageSize - 1);
    const std::uintptr_t end = slot.end.load();
    void* zeros = mmap(reinterpret_cast<void*>(first), end - first, PROT_READ,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    return zeros != MAP_FAILED;
}

bool RepairWatchedRange(std::uintptr_t address)
{
    for (Slot& slot : slots) {
        if (slot.state.load() != kWatched)
            continue;
        if (address < slot.begin.load() || address >= slot.end.load())
            continue;
        if (!ReplaceLostPages(slot, address))
            return false;
        slot.lost.store(true);
        return true;
    }
    return false;
}

// What would have happened without us: the program's own handler, or the
// default action, which a fault meets again as soon as the access is
// retried, and a signal sent by kill meets once it is unblocked.
void PassOn(int signal, siginfo_t* info, void* context)
{
    if (previousAction.sa_flags & SA_SIGINFO) {
        previousAction.sa_sigaction(signal, info, context);
        return;
    }
    const bool sent = info->si_code <= 0;
    if (previousAction.sa_handler == SIG_IGN && sent)
        return;
    if (previousAction.sa_handler == SIG_DFL || previousAction.sa_handler == SIG_IGN) {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        sigaction(signal, &standard, nullptr);
        if (sent)
            raise(signal);
        return;
    }
    previousAction.sa_handler(signal);
}

void OnBusError(int signal, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    const bool repaired =
        info->si_code > 0 && RepairWatchedRange(reinterpret_cast<std::uintptr_t>(info->si_addr));
    errno = savedErrno;
    if (!repaired)
        PassOn(signal, info, context);
}

void InstallHandler()
{
    pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
    sigemptyset(&action.sa_mask);
    // The previous action is in place before ours can run.
    installed = sigaction(SIGBUS, nullptr, &previousAction) == 0 &&
                sigaction(SIGBUS, &action, nullptr) == 0;
}

// A program may replace our handler after we installed it; its mappings
// are then read instead, as we cannot chain to a handler that may chain
// back to us.
bool HandlerInPlace()
{
    std::call_once(installOnce, InstallHandler);
    struct sigaction current {};
    return installed && sigaction(SIGBUS, nullptr, &current) == 0 &&
           (current.sa_flags & SA_SIGINFO) && current.sa_sigaction == OnBusError;
}

int ClaimSlot()
{
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (slots[i].state.compare_exchange_strong(expected, kClaimed))
            return i;
    }
    return -1;
}

}  // namespace

MappingGuard::~MappingGuard()
{
    Stop();
}

bool MappingGuard::Watch(const void* begin, std::size_t size)
{
    Stop();
    if (!HandlerInPlace())
        return false;
    slot_ = ClaimSlot();
    if (slot_ < 0)
        return false;
    Slot& slot = slots[slot_];
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    slot.begin.store(start);
    slot.end.store(start + size);
    slot.lost.store(false);
    slot.state.store(kWatched);
    return true;
}

void MappingGuard::Stop()
{
    if (slot_ < 0)
        return;
    slots[slot_].state.store(kFree);
    slot_ = -1;
}

bool MappingGuard::PagesLost() const
{
    return slot_ >= 0 && slots[slot_].lost.load();
}

}  // namespace orvex
