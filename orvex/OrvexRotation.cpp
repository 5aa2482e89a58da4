#include "FloatToStr.h"
#include "Orvex.h"

#include <cmath>

namespace orvex {

namespace {

int Sign(double value) { return value == 0.0 ? 0 : static_cast<int>(value / std::fabs(value)); }

}  // namespace

void TOrvex::StartFreeRotation(float speedPhi, float speedTheta, float damping)
{
    SpeedPhi = speedPhi;
    SpeedTheta = speedTheta;
    if (damping >= 0.0f)
        SwobodneObrotyWygaszanie = damping;
    RotationTimer->SetEnabled(true);
}

// One tick: the angles move with the speeds of the previous tick and the
// frame is drawn; then the speeds lose the damping's share of the interval.
void TOrvex::RotationTimerTimer(TObject*)
{
    const double interval = RotationTimer->Interval();
    Phi = static_cast<float>(Phi + interval * SpeedPhi * 0.01);
    Theta = static_cast<float>(Theta + interval * SpeedTheta * 0.01);
    RenderFrame();

    const double damping = SwobodneObrotyWygaszanie;
    if (!(damping > 0.0))
        return;
    auto stepPhi = static_cast<float>(Sign(SpeedPhi) * damping * interval * 0.01);
    auto stepTheta = static_cast<float>(Sign(SpeedTheta) * damping * interval * 0.01);
    if (std::fabs(SpeedPhi) < std::fabs(stepPhi))
        stepPhi = SpeedPhi;
    if (std::fabs(SpeedTheta) < std::fabs(stepTheta))
        stepTheta = SpeedTheta;
    SpeedPhi = SpeedPhi - stepPhi;
    SpeedTheta = SpeedTheta - stepTheta;
    if (std::fabs(SpeedPhi) < 0.01 && std::fabs(SpeedTheta) < 0.01) {
        SpeedPhi = 0.0f;
        SpeedTheta = 0.0f;
        RotationTimer->SetEnabled(false);
    }
    if (InfoInCaption)
        SetCaption("Szybkosc obrotow: Phi=" + FloatToStr(SpeedPhi) + ", Theta=" + FloatToStr(SpeedTheta));
}

}  // namespace orvex
