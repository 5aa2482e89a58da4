// Mouse messages as the window system sends them, for table-driven
// sequences, and the camera state they may change.
#pragma once

#include "TestForm.h"

#include <ostream>
#include <vector>

struct MouseStep {
    unsigned msg;
    WPARAM wParam;
    unsigned x;  // the low and high words of lParam
    unsigned y;
};

inline MouseStep LeftDown(unsigned x, unsigned y) { return {WM_LBUTTONDOWN, MK_LBUTTON, x, y}; }
inline MouseStep LeftMove(unsigned x, unsigned y) { return {WM_MOUSEMOVE, MK_LBUTTON, x, y}; }
inline MouseStep LeftUp() { return {WM_LBUTTONUP, 0, 0, 0}; }
inline MouseStep RightDown(unsigned x, unsigned y) { return {WM_RBUTTONDOWN, MK_RBUTTON, x, y}; }
inline MouseStep RightMove(unsigned x, unsigned y) { return {WM_MOUSEMOVE, MK_RBUTTON, x, y}; }
inline MouseStep RightUp() { return {WM_RBUTTONUP, 0, 0, 0}; }
// The delta rides in the high word of wParam as a signed 16-bit value.
inline MouseStep Wheel(int delta) { return {WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned>(delta)), 0, 0}; }

inline void Send(TOrvex& form, const std::vector<MouseStep>& steps)
{
    for (const MouseStep& step : steps)
        form.Perform(step.msg, step.wParam, MakeLParam(step.x, step.y));
}

// The pending offsets of the drags in progress.
struct Pending {
    float dPhi, dTheta, dX, dY;
    bool operator==(const Pending& o) const
    {
        return dPhi == o.dPhi && dTheta == o.dTheta && dX == o.dX && dY == o.dY;
    }
};

inline Pending PendingOf(const TOrvex& f) { return {f.DPhi, f.DTheta, f.DX, f.DY}; }

inline std::ostream& operator<<(std::ostream& out, const Pending& p)
{
    return out << "{DPhi " << p.dPhi << " DTheta " << p.dTheta << " DX " << p.dX << " DY " << p.dY << "}";
}

// Tables of cases, each on a form of its own that has drawn its first
// frames.
class FreshFormTest : public OrvexTest {
protected:
    void Renew()
    {
        form.reset();
        form = MakeShownForm<TestForm>();
        SettleEvents();
        form->frames = 0;
    }
};

// Every member the mouse and the free rotation may write.
struct Camera {
    int mouseDownX, mouseDownY, lastMouseX, lastMouseY;
    float phi, theta, r, dPhi, dTheta, x, y, dX, dY, speedPhi, speedTheta;
    bool rotating;

    bool operator==(const Camera& o) const
    {
        return mouseDownX == o.mouseDownX && mouseDownY == o.mouseDownY && lastMouseX == o.lastMouseX &&
               lastMouseY == o.lastMouseY && phi == o.phi && theta == o.theta && r == o.r && dPhi == o.dPhi &&
               dTheta == o.dTheta && x == o.x && y == o.y && dX == o.dX && dY == o.dY &&
               speedPhi == o.speedPhi && speedTheta == o.speedTheta && rotating == o.rotating;
    }
};

inline Camera CameraOf(const TOrvex& f)
{
    return {f.MouseDownX, f.MouseDownY, f.LastMouseX, f.LastMouseY, f.Phi,       f.Theta,
            f.R,          f.DPhi,       f.DTheta,     f.X,          f.Y,         f.DX,
            f.DY,         f.SpeedPhi,   f.SpeedTheta, f.RotationTimer->Enabled()};
}

inline std::ostream& operator<<(std::ostream& out, const Camera& c)
{
    return out << "{down " << c.mouseDownX << "," << c.mouseDownY << " last " << c.lastMouseX << ","
               << c.lastMouseY << " Phi " << c.phi << " Theta " << c.theta << " R " << c.r << " DPhi " << c.dPhi
               << " DTheta " << c.dTheta << " X " << c.x << " Y " << c.y << " DX " << c.dX << " DY " << c.dY
               << " speeds " << c.speedPhi << "," << c.speedTheta << (c.rotating ? " rotating}" : " stopped}");
}

// Puts every camera member off its default, so that a change shows.
inline void MoveCameraOffDefaults(TOrvex& f)
{
    f.MouseDownX = 7;
    f.MouseDownY = 8;
    f.LastMouseX = 9;
    f.LastMouseY = 11;
    f.Phi = 30.0f;
    f.Theta = 40.0f;
    f.R = 12.0f;
    f.DPhi = 1.5f;
    f.DTheta = -2.5f;
    f.X = 0.25f;
    f.Y = -0.75f;
    f.DX = 0.5f;
    f.DY = 0.125f;
}
