#include "BoxSignals.h"

#include "EndSignals.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <X11/Xlib.h>

#include <atomic>
#include <csignal>
#include <new>

namespace orvex::sdl {

namespace {

// Shared with the box helpers, so that the signal handler learns the
// helper's pid and a helper just forked learns of a signal already come.
struct SharedState {
    std::atomic<pid_t> helper{0};
    std::atomic<int> endSignalled{0};
};

// Set once, before the handler can read it.
std::atomic<SharedState*> shared{nullptr};
pid_t program = 0;
bool boxOpening = false;

// The helper only shows its box. Xlib's default handler would end it on an
// X error (a hint about a window already gone) with exit(), which runs the
// program's own teardown inside the fork, on the connections it shares
// with the program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Runs in every child forked while a box opens: SDL's box helper.
void TieHelperToProgram()
{
    if (!boxOpening)
        return;
    XSetErrorHandler(IgnoreXError);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    DefaultEndSignals();
    shared.load()->helper.store(getpid());
    // The program may have ended, or been signalled, before the helper
    // could be told.
    if (getppid() != program || shared.load()->endSignalled.load())
        _exit(1);
}

bool Prepared()
{
    if (shared.load())
        return true;
    void* page = mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return false;
    program = getpid();
    shared.store(new (page) SharedState);
    pthread_atfork(nullptr, nullptr, TieHelperToProgram);
    return true;
}

}  // namespace

BoxSignalScope::BoxSignalScope()
{
    if (!Prepared())
        return;
    shared.load()->helper.store(0);
    // A request that came before the first box, or was taken already.
    shared.load()->endSignalled.store(EndSignalled() ? 1 : 0);
    boxOpening = true;
}

BoxSignalScope::~BoxSignalScope()
{
    boxOpening = false;
    if (shared.load())
        shared.load()->helper.store(0);
}

void CloseBoxOnEndSignal()
{
    SharedState* state = shared.load();
    if (!state)
        return;
    state->endSignalled.store(1);
    const pid_t helper = state->helper.load();
    if (helper > 0)
        kill(helper, SIGKILL);
}

}  // namespace orvex::sdl
