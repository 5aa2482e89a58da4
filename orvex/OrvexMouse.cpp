#include "FloatToStr.h"
#include "Orvex.h"
#include "Screen.h"

#include <cmath>
#include <cstdlib>

namespace orvex {

namespace {

struct PointerAt {
    int x;
    int y;
};

// A press takes both words of the position without sign.
PointerAt PressPosition(LPARAM lParam) { return {LoWord(lParam), HiWord(lParam)}; }

// A move past the left or upper edge comes as a word above the screen's
// size: that is a negative position.
PointerAt MovePosition(LPARAM lParam)
{
    PointerAt cursor{LoWord(lParam), HiWord(lParam)};
    if (cursor.x > Screen->Width())
        cursor.x -= 65536;
    if (cursor.y > Screen->Height())
        cursor.y -= 65536;
    return cursor;
}

// One turn off a value of [-360, 720), single step, not a loop.
float WrapOnce(float angle)
{
    if (angle >= 360.0f)
        angle -= 360.0f;
    if (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

float RoundHalfUp(float value) { return static_cast<float>(std::floor(static_cast<double>(value) + 0.5)); }

// One wheel step of the eye distance. A step whose product would overflow
// to infinity or sink below the normal floats is refused: from infinity, or
// from a denormal that both factors round back to itself, no later step
// could bring the view back.
float WheelStep(float r, int step)
{
    const auto stepped = static_cast<float>((step / 10.0 + 1.0) * r);
    return std::isnormal(stepped) ? stepped : r;
}

}  // namespace

void TOrvex::HandleMouse(const TMessage& message)
{
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        const PointerAt at = PressPosition(message.LParam);
        MouseDownX = at.x;
        MouseDownY = at.y;
        LastMouseX = at.x;
        LastMouseY = at.y;
        SpeedPhi = 0.0f;
        SpeedTheta = 0.0f;
        RotationTimer->SetEnabled(false);
        break;
    }
    case WM_MOUSEMOVE: {
        const PointerAt at = MovePosition(message.LParam);
        const int dx = at.x - MouseDownX;
        const int dy = at.y - MouseDownY;
        if (message.WParam == MK_LBUTTON) {
            DPhi = static_cast<float>(dx / 5.0);
            DTheta = static_cast<float>(dy / 5.0);
            SpeedPhi = static_cast<float>(at.x - LastMouseX);
            SpeedTheta = static_cast<float>(at.y - LastMouseY);
            LastMouseX = at.x;
            LastMouseY = at.y;
            if (InfoInCaption)
                ShowCameraInfo();
            RenderFrame();
        }
        if (message.WParam == MK_RBUTTON) {
            DX = static_cast<float>(dx / 75.0);
            DY = static_cast<float>(-dy / 75.0);
            if (InfoInCaption)
                ShowCameraInfo();
            RenderFrame();
        }
        break;
    }
    case WM_LBUTTONUP:
        Phi = Phi + DPhi;
        Theta = Theta + DTheta;
        DPhi = 0.0f;
        DTheta = 0.0f;
        Phi = WrapOnce(Phi);
        Theta = WrapOnce(Theta);
        if (SwobodneObroty && (SpeedPhi != 0.0f || SpeedTheta != 0.0f))
            RotationTimer->SetEnabled(true);
        break;
    case WM_RBUTTONUP:
        X = X + DX;
        Y = Y + DY;
        DX = 0.0f;
        DY = 0.0f;
        break;
    case WM_MOUSEWHEEL: {
        const int delta = static_cast<std::int16_t>(HiWord(message.WParam));
        // A zero delta has no direction: nothing to do.
        if (delta == 0)
            break;
        const int step = delta / std::abs(delta);
        R = WheelStep(R, step);
        if (InfoInCaption)
            ShowCameraInfo();
        RenderFrame();
        break;
    }
    default:
        break;
    }
}

void TOrvex::ShowCameraInfo()
{
    const float phi = RoundHalfUp(WrapOnce(Phi + DPhi));
    const float theta = RoundHalfUp(WrapOnce(Theta + DTheta));
    const float x = X + DX;
    const float y = Y + DY;
    SetCaption("Kamera: R=" + FloatToStr(R) + ", Phi=" + FloatToStr(phi) + ", Theta=" + FloatToStr(theta) +
               ", X=" + FloatToStr(x) + ", Y=" + FloatToStr(y));
}

}  // namespace orvex
