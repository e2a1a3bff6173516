/*
 * Checks the easing curves, which map progress from 0 to 1 onto an eased value, and the lookup of
 * a curve by name. One table drives both checks, so a curve added to it is tested for its shape
 * and its name together. Curves may leave the 0 to 1 range on the way, but must start at 0 and end
 * at 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  // In and Out curves mirror each other, so their values at one half add up to 1: InBack gives
  // -0.0877 and OutBack 1.0877. The InOut curves all give 0.5 here, so this value cannot tell one
  // of them from another.
  float atHalf;
};

// Values at t = 0.5 worked out by hand from each curve's formula.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},      // 1 - cos(pi/4)
    {Ease::OutSine, "OutSine", 0.7071068f},    // sin(pi/4)
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},        // 2^-5
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},      // 1 - sqrt(0.75)
    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},     // 0.25 * (2.70158 * 0.5 - 1.70158)
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},  // -2^-5 * sin(-5.75 pi / 1.5) = -2^-5 * 0.5
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},   // 1 - (7.5625 * (0.5 - 1.5/2.75)^2 + 0.75)
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(evaluate(c.ease, 0.f), 0.f);
    // Curves built from sines or powers may miss 1 by a rounding error, hence the tolerance.
    EXPECT_NEAR(evaluate(c.ease, 1.f), 1.f, 1e-6f);
    EXPECT_NEAR(evaluate(c.ease, 0.5f), c.atHalf, 2e-6f);
  }
}

TEST(EaseTest, EveryCurveIsFoundByItsName) {
  for (const EaseCase& c : kCases) EXPECT_EQ(easeFromName(c.name), c.ease) << c.name;
  // The lookup is case-sensitive, and an unknown name gives no value instead of some default
  // curve.
  EXPECT_EQ(easeFromName("outsine"), std::nullopt);
  EXPECT_EQ(easeFromName(""), std::nullopt);
}

TEST(EaseTest, TimeOutsideTheRangeIsClamped) {
  // Without the clamp, the OutBack formula at -1 would give about -13.8, far from the start value.
  EXPECT_FLOAT_EQ(evaluate(Ease::OutBack, -1.f), 0.f);
  EXPECT_NEAR(evaluate(Ease::InElastic, 2.f), 1.f, 1e-6f);
}

}  // namespace
}  // namespace engine
