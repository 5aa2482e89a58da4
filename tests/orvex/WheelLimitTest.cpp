// The wheel at the ends of the float range: a step that would leave the
// normal floats is refused, so the view can always be wheeled back.
#include "MouseMessages.h"

#include <cfloat>
#include <cmath>

namespace {

struct WheelLimitCase {
    const char* name;
    float start;
    int delta;
    float want;
};
void PrintTo(const WheelLimitCase& c, std::ostream* out) { *out << c.name; }

float Stepped(float r, double factor) { return static_cast<float>(factor * r); }

const WheelLimitCase kLimitCases[] = {
    {"AwayFromTheLargestFloatIsRefused", FLT_MAX, 120, FLT_MAX},
    {"AwayPastTheLargestFloatIsRefused", Stepped(FLT_MAX, 1 / 1.05), 120, Stepped(FLT_MAX, 1 / 1.05)},
    {"TowardFromTheLargestFloatSteps", FLT_MAX, -120, Stepped(FLT_MAX, 0.9)},
    {"TowardFromTheSmallestNormalIsRefused", FLT_MIN, -120, FLT_MIN},
    {"TowardBelowTheSmallestNormalIsRefused", Stepped(FLT_MIN, 1.05), -32768, Stepped(FLT_MIN, 1.05)},
    {"TowardJustStayingNormalSteps", Stepped(FLT_MIN, 1.2), -120, Stepped(Stepped(FLT_MIN, 1.2), 0.9)},
    {"AwayFromTheSmallestNormalSteps", FLT_MIN, 32767, Stepped(FLT_MIN, 1.1)},
    {"AwayFromTenSteps", 10.0f, 120, 11.0f},
};

class WheelLimit : public OrvexTest, public ::testing::WithParamInterface<WheelLimitCase> {};

// A refused step still draws its frame, like every wheel message.
TEST_P(WheelLimit, StepsOnlyWithinTheNormalFloats)
{
    const WheelLimitCase& c = GetParam();
    form->R = c.start;
    Send(*form, {Wheel(c.delta)});
    EXPECT_EQ(form->R, c.want);
    EXPECT_EQ(form->frames, 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, WheelLimit, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<WheelLimitCase>& info) { return info.param.name; });

struct WheelRunCase {
    const char* name;
    int delta;  // the direction of the long run; the way back is the other
};
void PrintTo(const WheelRunCase& c, std::ostream* out) { *out << c.name; }

// Far beyond the ~900 notches that took the eye distance out of range.
constexpr int kNotches = 1100;

class WheelRun : public OrvexTest, public ::testing::WithParamInterface<WheelRunCase> {
protected:
    // Turns the wheel until the eye is back on this side of distance 10,
    // at most kNotches times; false when it never got there.
    bool WheelBackToTen(int delta)
    {
        for (int notch = 0; notch < kNotches; ++notch) {
            if (delta > 0 ? form->R >= 10.0f : form->R <= 10.0f)
                return true;
            Send(*form, {Wheel(delta)});
        }
        return false;
    }
};

TEST_P(WheelRun, TheViewComesBackFromEitherEnd)
{
    form->scene = LitGreySquare;
    const Rgb square = Center();
    const int delta = GetParam().delta;
    for (int notch = 0; notch < kNotches; ++notch) {
        Send(*form, {Wheel(delta)});
        ASSERT_TRUE(std::isnormal(form->R)) << "after notch " << notch + 1 << ": R " << form->R;
    }
    ASSERT_TRUE(WheelBackToTen(-delta)) << "R " << form->R;
    EXPECT_EQ(Center(), square);
}

INSTANTIATE_TEST_SUITE_P(Runs, WheelRun, ::testing::Values(WheelRunCase{"Away", 120}, WheelRunCase{"Toward", -120}),
                         [](const ::testing::TestParamInfo<WheelRunCase>& info) { return info.param.name; });

}  // namespace
