#include "MessageQueue.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <set>
#include <thread>

namespace orvex::headless {

namespace {

struct QueuedMessage {
    HWND window;
    unsigned msg;
    WPARAM wParam;
    LPARAM lParam;
};

std::deque<QueuedMessage>& Queue()
{
    static std::deque<QueuedMessage> queue;
    return queue;
}

// In the order asked for.
std::deque<HWND>& Paints()
{
    static std::deque<HWND> paints;
    return paints;
}

// The keys held and toggled, as the key messages delivered so far tell.
struct Keyboard {
    std::set<std::uint16_t> held;
    std::set<std::uint16_t> toggled;
};

Keyboard& TheKeyboard()
{
    static Keyboard keyboard;
    return keyboard;
}

// Boxes open now: input queued meanwhile is dropped.
int openBoxes = 0;

bool IsKeyMessage(unsigned msg) { return msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_CHAR; }

bool IsInput(unsigned msg)
{
    return IsKeyMessage(msg) || msg == WM_MOUSEMOVE || msg == WM_MOUSEWHEEL || msg == WM_LBUTTONDOWN ||
           msg == WM_LBUTTONUP || msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_MBUTTONDOWN ||
           msg == WM_MBUTTONUP || msg == WM_XBUTTONDOWN || msg == WM_XBUTTONUP || msg == WM_MOUSEHWHEEL ||
           msg == CM_RAWMOUSEMOVE;
}

void NoteKey(const QueuedMessage& message)
{
    const auto key = static_cast<std::uint16_t>(LoWord(message.wParam));
    Keyboard& keyboard = TheKeyboard();
    if (message.msg == WM_KEYUP) {
        keyboard.held.erase(key);
        return;
    }
    // A press of a key not held yet toggles it, as on Windows.
    if (keyboard.held.insert(key).second && !keyboard.toggled.erase(key))
        keyboard.toggled.insert(key);
}

bool Held(std::uint16_t key) { return TheKeyboard().held.count(key) != 0; }

void Deliver(const QueuedMessage& message)
{
    if (!IsKeyMessage(message.msg)) {
        DeliverMessage(message.window, message.msg, message.wParam, message.lParam);
        return;
    }
    if (message.msg != WM_CHAR)
        NoteKey(message);
    DeliverKeyMessage(message.window, message.msg, message.wParam, message.lParam, HeldShiftState());
}

bool DeliverNext()
{
    if (!Queue().empty()) {
        const QueuedMessage message = Queue().front();
        Queue().pop_front();
        Deliver(message);
        return true;
    }
    if (Paints().empty())
        return false;
    const HWND window = Paints().front();
    Paints().pop_front();
    DeliverMessage(window, WM_PAINT, 0, 0);
    return true;
}

// Nothing can come from outside while the GUI thread sleeps: the wait is
// for the deadline, and without one for a signal to end the program.
void Sleep(const Deadline& until)
{
    if (until) {
        std::this_thread::sleep_until(*until);
        return;
    }
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

void PostMessageOf(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    Queue().push_back({window, msg, wParam, lParam});
}

void PostPaint(HWND window)
{
    if (std::find(Paints().begin(), Paints().end(), window) == Paints().end())
        Paints().push_back(window);
}

void ForgetMessagesOf(HWND window)
{
    auto& queue = Queue();
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [window](const QueuedMessage& message) { return message.window == window; }),
                queue.end());
    Paints().erase(std::remove(Paints().begin(), Paints().end(), window), Paints().end());
}

bool MessagesWaiting() { return !Queue().empty() || !Paints().empty(); }

void ForgetAllMessages()
{
    Queue().clear();
    Paints().clear();
    TheKeyboard() = {};
    openBoxes = 0;
}

bool PostNativeMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    if (openBoxes > 0 && IsInput(msg))
        return false;
    PostMessageOf(window, msg, wParam, lParam);
    return true;
}

bool WaitAndDeliverMessage(const Deadline& until)
{
    if (DeliverNext())
        return true;
    Sleep(until);
    return false;
}

void GatherNativeMessages() {}

bool DeliverQueuedMessage() { return DeliverNext(); }

bool InputWaiting()
{
    return std::any_of(Queue().begin(), Queue().end(),
                       [](const QueuedMessage& message) { return IsInput(message.msg); });
}

void InvalidateNativeWindow(HWND window) { PostPaint(window); }

// The shared loop is the queue's only reader, and it has stopped already.
void PostNativeQuit() {}

TShiftState HeldShiftState()
{
    unsigned keys = 0;
    if (Held(VK_SHIFT))
        keys |= TShiftState::Shift;
    if (Held(VK_CONTROL))
        keys |= TShiftState::Ctrl;
    if (Held(VK_MENU))
        keys |= TShiftState::Alt;
    return TShiftState(keys);
}

std::int16_t NativeKeyState(std::uint16_t virtualKey)
{
    unsigned state = Held(virtualKey) ? 0x8000u : 0u;
    if (TheKeyboard().toggled.count(virtualKey))
        state |= 0x0001u;
    return static_cast<std::int16_t>(state);
}

void BeginModalBox() { ++openBoxes; }

void EndModalBox()
{
    if (openBoxes > 0)
        --openBoxes;
}

// Signals keep their default action: the program ends at once.
bool EndRequested() { return false; }

bool BoxClosedByEndRequest() { return false; }

// There is no screen to show a box on: the shared code prints it.
bool ShowNativeBox(const DialogRecord&) { return false; }

}  // namespace orvex::headless
