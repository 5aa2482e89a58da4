#include "PacedDrag.h"

#include "PointerInput.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

using namespace orvex;

namespace {

using Clock = BenchForm::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Frames = std::vector<BenchForm::Frame>;

struct Point {
    int x, y;
};

// Where the drag starts, in client pixels.
constexpr Point kStart{100, 60};
constexpr long kSweep = 400;
// The longest the loop may take to show the last move.
constexpr std::chrono::seconds kShowLimit(60);

// Back and forth along a row one pixel a move, a row lower every sweep:
// consecutive points always differ, the last one is met only once, and
// point 0 is where the drag starts.
Point DragPoint(Point origin, long i)
{
    const long phase = i % (2 * kSweep);
    const long x = phase < kSweep ? phase : 2 * kSweep - phase;
    return {origin.x + static_cast<int>(x), origin.y + static_cast<int>(i / kSweep)};
}

// Runs the form's message loop until done holds or the time is up.
template <class Done>
bool LoopUntil(Done done, Clock::duration limit)
{
    for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
        if (done())
            return true;
        Application.HandleMessage(1);
    }
    return done();
}

// The moves at a steady pace, each sent at once as a device's report is.
class Sender {
public:
    // The moves spread evenly over the given time.
    Sender(PointerInput& input, Point origin, long moves, double seconds)
        : input_(input), origin_(origin), moves_(moves), period_(seconds / moves)
    {
    }

    void Run()
    {
        const auto start = Clock::now();
        for (long i = 0; i < moves_; ++i) {
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(period_ * i));
            const Point p = DragPoint(origin_, i + 1);
            input_.MoveTo(p.x, p.y);
        }
        sentAt_ = Clock::now();
        sent_ = true;
    }

    bool Sent() const { return sent_; }
    Clock::time_point SentAt() const { return sentAt_; }

private:
    PointerInput& input_;
    Point origin_;
    long moves_;
    std::chrono::duration<double> period_;
    Clock::time_point sentAt_{};
    std::atomic<bool> sent_{false};
};

bool Shows(const BenchForm::Frame& frame, Point client)
{
    return frame.mouseX == client.x && frame.mouseY == client.y;
}

double MedianFrameMs(const Frames& frames)
{
    std::vector<double> times;
    for (const BenchForm::Frame& frame : frames)
        times.push_back(Milliseconds(frame.swapped - frame.start).count());
    if (times.empty())
        return 0;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// When the loop was free to take the last move: the end of the frame it was
// drawing when the move was sent, or the sending itself.
Clock::time_point FreeAfter(const Frames& frames, Clock::time_point sentAt)
{
    for (const BenchForm::Frame& frame : frames)
        if (frame.start <= sentAt && sentAt < frame.swapped)
            return frame.swapped;
    return sentAt;
}

// The frames up to the one showing the last move, and those of them that
// were still to come when it was sent.
void CountFrames(const Frames& frames, Frames::const_iterator shown, Clock::time_point sentAt, PacedDragResult& result)
{
    const auto end = result.shown ? shown + 1 : shown;
    result.framesDrawn = static_cast<long>(std::distance(frames.begin(), end));
    result.framesAfterLastMove =
        static_cast<long>(std::count_if(frames.begin(), end, [&](const auto& f) { return f.swapped > sentAt; }));
}

void MeasureLag(const Frames& frames, Frames::const_iterator shown, Clock::time_point sentAt, PacedDragResult& result)
{
    const auto swapped = result.shown ? shown->swapped : Clock::now();
    result.lagMs = Milliseconds(swapped - sentAt).count();
    result.lagPastFrameMs = result.shown ? Milliseconds(swapped - FreeAfter(frames, sentAt)).count() : result.lagMs;
}

// The pose the handler gives the last move, against the last frame drawn.
bool LastPoseExact(const Frames& frames, Point lastClient)
{
    const float dPhi = static_cast<float>((lastClient.x - kStart.x) / 5.0);
    const float dTheta = static_cast<float>((lastClient.y - kStart.y) / 5.0);
    return !frames.empty() && frames.back().dPhi == dPhi && frames.back().dTheta == dTheta;
}

void Summarise(const BenchForm& form, Point lastClient, Clock::time_point sentAt, PacedDragResult& result)
{
    const Frames& frames = form.frameLog;
    result.movesDelivered = form.movesDelivered;
    result.framesForReplacedMoves = form.movesAlreadyReplaced;
    result.frameMs = MedianFrameMs(frames);
    const auto shown = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return Shows(f, lastClient); });
    CountFrames(frames, shown, sentAt, result);
    MeasureLag(frames, shown, sentAt, result);
    result.lastPoseExact = result.shown && LastPoseExact(frames, lastClient);
}

Clock::duration DrainLimit(double seconds)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)) + kShowLimit;
}

// The drag itself, from the press on, with the record of what it drew.
void Drag(BenchForm& form, PointerInput& input, Point origin, double seconds, PacedDragResult& result)
{
    const Point last = DragPoint(origin, result.movesSent);
    const Point lastClient{last.x - origin.x + kStart.x, last.y - origin.y + kStart.y};
    form.StartRecord();
    Sender sender(input, origin, result.movesSent, seconds);
    std::thread thread([&sender] { sender.Run(); });
    result.shown = LoopUntil(
        [&] { return sender.Sent() && !form.frameLog.empty() && Shows(form.frameLog.back(), lastClient); },
        DrainLimit(seconds));
    thread.join();
    // Whatever the loop still draws after showing the last move counts too.
    LoopUntil([] { return false; }, std::chrono::milliseconds(100));
    form.recording = false;
    Summarise(form, lastClient, sender.SentAt(), result);
}

// Presses the left button at the drag's start; true once the form has it.
bool Press(BenchForm& form, PointerInput& input, Point origin)
{
    form.MouseDownX = -1;
    input.MoveTo(origin.x, origin.y);
    input.Left(true);
    return LoopUntil([&] { return form.MouseDownX == kStart.x && form.MouseDownY == kStart.y; }, kShowLimit);
}

// Lets go, waits for the release to commit the turn and stops the free
// rotation it starts, so that the next case begins from rest: a loop that
// queues every move may still have minutes of them to draw.
void Release(BenchForm& form, PointerInput& input)
{
    input.Left(false);
    input.Sync();
    LoopUntil([&] { return form.DPhi == 0.0f && form.DTheta == 0.0f; }, 5 * kShowLimit);
    form.RotationTimer->SetEnabled(false);
}

}  // namespace

PacedDragResult MeasurePacedDrag(BenchForm& form, int rate, double seconds)
{
    PacedDragResult result;
    PointerInput input;
    if (!input.Open())
        return result;
    int left = 0;
    int top = 0;
    ClientOrigin(form, left, top);
    const Point origin{left + kStart.x, top + kStart.y};
    result.pressed = Press(form, input, origin);
    if (result.pressed) {
        result.movesSent = std::lround(rate * seconds);
        Drag(form, input, origin, seconds, result);
    }
    Release(form, input);
    return result;
}
