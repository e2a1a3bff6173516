/*
 * Tests the clock that turns raw frame times into scaled time, real time and a number of fixed
 * steps. beginFrame() takes the raw delta, limits and scales it, and returns how many fixed steps
 * are due. The caller then wraps each step in beginFixedStep() and endFixedStep(), between which
 * the clock reports fixed time in place of frame time. The last test reaches the clock through the
 * static Time functions, which use whichever clock is bound.
 */
#include "engine/time/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/time/Time.h"

namespace engine {
namespace {

struct StepCase {
  const char* name;
  std::vector<float> deltas;
  float timeScale;
  std::vector<int> steps;  // fixed steps returned per frame
};

TEST(FrameClock, FixedStepsPerFrame) {
  // With 0.02 s steps, 20 fps gives 0.05 = 2 steps and 0.01 left over, then 0.06 = 3 steps and
  // nothing left, so the counts alternate. In the double speed stall, the scaled 2/3 s would hold
  // 33 steps but 16 run: the limit on steps applies after scaling as well.
  const StepCase cases[] = {
      {"60 fps carries the remainder", {0.016f, 0.016f, 0.016f, 0.016f, 0.016f}, 1.f, {0, 1, 1, 1, 1}},
      {"exact step", {0.02f, 0.02f, 0.02f}, 1.f, {1, 1, 1}},
      {"20 fps", {0.05f, 0.05f, 0.05f, 0.05f}, 1.f, {2, 3, 2, 3}},
      // 0.5 clamps to 1/3 s = 16 steps; the overflow of the second frame is dropped, not carried.
      {"stall is capped", {0.5f, 0.5f, 0.02f}, 1.f, {16, 16, 1}},
      {"double speed", {0.016f, 0.016f, 0.016f, 0.016f}, 2.f, {1, 2, 1, 2}},
      {"double speed stall", {0.5f}, 2.f, {16}},
      {"paused", {0.02f, 0.05f, 0.5f}, 0.f, {0, 0, 0}},
      {"bad deltas count as zero",
       {-1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()},
       1.f,
       {0, 0, 0}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameClock clock;
    clock.setTimeScale(c.timeScale);
    std::vector<int> steps;
    // No fixed step is begun here, so beginFrame() itself must take the returned steps off the
    // stored time.
    for (float delta : c.deltas) steps.push_back(clock.beginFrame(delta));
    EXPECT_EQ(steps, c.steps);
    // Paused frames and frames with a bad delta are still counted.
    EXPECT_EQ(clock.frameCount(), int(c.deltas.size()));
  }
}

TEST(FrameClock, ScaledClampedAndRealTime) {
  FrameClock clock;
  clock.beginFrame(0.1f);
  clock.setTimeScale(2.f);
  clock.beginFrame(0.5f);  // clamped to 1/3 before scaling

  EXPECT_FLOAT_EQ(clock.deltaTime(), 2.f / 3.f);
  EXPECT_FLOAT_EQ(clock.time(), 0.1f + 2.f / 3.f);
  // Unscaled time skips the clamp as well as the scale, so the full 0.5 s is kept and the total is
  // 0.1 + 0.5.
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(clock.unscaledTime(), 0.6f);
  EXPECT_FLOAT_EQ(clock.realtimeSinceStartup(), 0.6f);

  clock.setTimeScale(0.f);
  clock.beginFrame(0.25f);
  EXPECT_EQ(clock.deltaTime(), 0.f);
  EXPECT_FLOAT_EQ(clock.time(), 0.1f + 2.f / 3.f);
  EXPECT_FLOAT_EQ(clock.unscaledTime(), 0.85f);

  // A negative scale becomes zero, so time cannot run backwards.
  clock.setTimeScale(-1.f);
  EXPECT_EQ(clock.timeScale(), 0.f);
}

TEST(FrameClock, InsideAFixedStepTimeIsTheFixedTime) {
  FrameClock clock;
  // The loop below runs exactly the two steps promised here; 0.01 s stays behind for a later
  // frame.
  ASSERT_EQ(clock.beginFrame(0.05f), 2);
  std::vector<float> fixedTimes;
  for (int i = 0; i < 2; ++i) {
    clock.beginFixedStep();
    EXPECT_TRUE(clock.inFixedTimeStep());
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(clock.time(), clock.fixedTime());
    fixedTimes.push_back(clock.fixedTime());
    clock.endFixedStep();
  }
  EXPECT_FLOAT_EQ(fixedTimes[0], 0.02f);
  EXPECT_FLOAT_EQ(fixedTimes[1], 0.04f);
  EXPECT_FALSE(clock.inFixedTimeStep());
  // After the last step the frame values return. Fixed time stays at 0.04, behind the frame time
  // by the 0.01 s not yet used.
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(clock.time(), 0.05f);
  EXPECT_FLOAT_EQ(clock.fixedTime(), 0.04f);
}

TEST(FrameClock, DefaultsAndSettings) {
  FrameClock clock;
  EXPECT_FLOAT_EQ(clock.fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(clock.maximumDeltaTime(), 1.f / 3.f);
  EXPECT_EQ(clock.targetFrameRate(), -1);
  EXPECT_EQ(clock.vSyncCount(), 1);
  EXPECT_EQ(clock.frameCount(), 0);

  clock.setFixedDeltaTime(0.01f);
  clock.setMaximumDeltaTime(0.1f);
  // The 1 s frame is cut to the new maximum of 0.1 s, which holds ten steps of 0.01 s.
  EXPECT_EQ(clock.beginFrame(1.f), 10);
}

TEST(Time, ForwardsToTheBoundClock) {
  FrameClock first;
  FrameClock second;
  second.beginFrame(0.25f);

  ScopedBinding<FrameClock> binding(&first);
  Time::setTimeScale(0.5f);
  Time::setTargetFrameRate(60);
  EXPECT_EQ(first.timeScale(), 0.5f);
  EXPECT_EQ(first.targetFrameRate(), 60);
  first.beginFrame(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);

  // The newer binding hides the older one, so the scale of 0.5 set on the first clock no longer
  // shows through Time.
  ScopedBinding<FrameClock> newer(&second);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::time(), 0.25f);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace engine
