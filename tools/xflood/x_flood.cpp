// Floods the X display's focused window with input through XTEST, as fast
// as the server takes it, for a given time: presses and releases of one
// key. Prints how many it sent.
//   x_flood SECONDS key KEYSYM     e.g. x_flood 3 key n
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

// Each request is small: a batch this size keeps the server busy without
// a round trip per event.
constexpr int kBatch = 256;

int Usage()
{
    std::fprintf(stderr, "usage: x_flood SECONDS key KEYSYM\n");
    return 2;
}

// Sends batches of the input until the time is up; the count sent.
long Flood(Display* display, double seconds, const std::function<void()>& one)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    long sent = 0;
    while (Clock::now() < end) {
        for (int i = 0; i < kBatch; ++i)
            one();
        sent += kBatch;
        XFlush(display);
    }
    // Every event is in the server's hands when this returns.
    XSync(display, False);
    return sent;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Usage();
    const double seconds = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_flood: cannot open the display\n");
        return 1;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "x_flood: the server has no XTEST\n");
        return 1;
    }
    std::function<void()> one;
    if (std::strcmp(argv[2], "key") == 0) {
        const KeySym keysym = XStringToKeysym(argv[3]);
        const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
        if (code == 0) {
            std::fprintf(stderr, "x_flood: no key for %s\n", argv[3]);
            return 1;
        }
        one = [display, code] {
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        };
    } else {
        return Usage();
    }
    std::printf("%ld\n", Flood(display, seconds, one));
    XCloseDisplay(display);
    return 0;
}
