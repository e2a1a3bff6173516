#include "framework/extensions/GizmosExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(GizmosExtensionsTest, ArcStepRoundsToWholeDegreesHalvesToEven) {
  struct Case {
    float angle;
    int segments;
    float step;
  };
  const Case cases[] = {
      {360.f, 20, 18.f},   // the default circle
      {90.f, 36, 2.f},     // 2.5 goes down to the even 2
      {70.f, 20, 4.f},     // 3.5 goes up to the even 4
      {45.f, 10, 4.f},     // 4.5 goes down to 4
      {100.f, 30, 3.f},    // 3.33
      {10.f, 20, 0.f},     // 0.5 to even 0: too small to draw
      {-90.f, 20, -4.f},   // negative angles draw nothing, whatever the step
      {90.f, 0, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " / " << c.segments);
    EXPECT_EQ(Vorn::GizmosExtensions::arcStep(c.angle, c.segments), c.step);
  }
}

}  // namespace
