/*
 * Checks the spring wobble that JuiceBox applies to an object's scale: its curve, its restart
 * rules, its stop and its cleanup. JuiceBox is called through static functions and looks up
 * running wobbles by transform, so the fixture initialises it before making its box. Tests start a
 * wobble, advance frames, and compare the scale with the stored start value.
 */
#include "framework/animation/JuiceBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneRuntime.h"
#include "framework/animation/JuiceBoxAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

using Vorn::Animation::JuiceBox;
using Vorn::Animation::JuiceBoxAnimation;

struct JuiceBoxTest : ::testing::Test, test::TestWorld {
  JuiceBoxTest() {
    JuiceBox::RuntimeInit();
    box = runtime.createObject("Box")->addComponent<JuiceBoxAnimation>();
    box->transform().setLocalScale(start);
  }
  // Frames until the wobble ends (at most 200); every height seen, the first one included.
  std::vector<float> trace() {
    std::vector<float> heights{box->transform().localScale().y};
    // The cap of 200 keeps a wobble that does not settle from hanging the test.
    for (int i = 0; i < 200 && JuiceBox::hasActiveAnimation(box->transform()); ++i) {
      frames(1);
      heights.push_back(box->transform().localScale().y);
    }
    return heights;
  }

  engine::Vector3 start{2.f, 1.f, 3.f};
  JuiceBoxAnimation* box = nullptr;
};

TEST_F(JuiceBoxTest, TheSpringSquashesOvershootsSettlesAndRestoresExactly) {
  int completed = 0;
  box->basic([&] { ++completed; });
  std::vector<float> heights = trace();
  ASSERT_GE(heights.size(), 5u);
  // The first value is read before any frame has run, so the request itself already applies one
  // spring step.
  const float expected[] = {0.5672f, 0.6818f, 0.8209f, 0.9617f, 1.0852f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(heights[std::size_t(i)], expected[i], 1e-4f) << "step " << i + 1;
  // The starting height plus one for each of 62 frames.
  EXPECT_EQ(heights.size(), 63u) << "steps until the wobble settled";
  EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 1.245f, 2e-3f);
  // Compared exactly, because the original scale is put back at the end; a spring that merely came
  // close would fail.
  EXPECT_EQ(box->transform().localScale(), start);
  EXPECT_EQ(completed, 1);
}

TEST_F(JuiceBoxTest, ASecondRequestIsRefusedOrRestartsWithRewind) {
  int first = 0, second = 0;
  JuiceBox::WobbleY(*box, 0.5f, 10.f, 10.f, false, [&] { ++first; });
  frames(3);
  // Refused, as a wobble is running and rewind is false; the next request passes true and replaces
  // it. A second count of 1 therefore comes from that last request alone, and first stays 0
  // because a replaced wobble drops its callback.
  JuiceBox::WobbleY(*box, 0.5f, 10.f, 10.f, false, [&] { ++second; });
  JuiceBox::WobbleY(*box, 0.5f, 10.f, 10.f, true, [&] { ++second; });
  EXPECT_NEAR(box->transform().localScale().y, 0.5672f, 1e-4f) << "restarted from the restored scale";
  trace();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(box->transform().localScale(), start);
}

TEST_F(JuiceBoxTest, StopRestoresWithoutTheCallbackAndAFactorOfOneSettlesAtOnce) {
  int completed = 0;
  JuiceBox::WobbleY2D(*box, 0.5f, 10.f, 10.f, false, [&] { ++completed; });
  EXPECT_FLOAT_EQ(box->transform().localScale().z, 0.f) << "2D mode flattens the depth";
  JuiceBox::Stop(*box);
  // Repeated to check that stopping with no wobble running leaves the restored scale alone.
  JuiceBox::Stop(*box);
  EXPECT_EQ(box->transform().localScale(), start);
  EXPECT_FALSE(JuiceBox::hasActiveAnimation(box->transform()));
  frames(1);
  EXPECT_EQ(box->transform().localScale(), start);
  EXPECT_EQ(completed, 0);

  // A factor of 1 leaves the spring nothing to do, so the callback has already run when the call
  // returns, without a frame.
  JuiceBox::WobbleY(*box, 1.f, 10.f, 10.f, false, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(JuiceBox::hasActiveAnimation(box->transform()));
}

TEST_F(JuiceBoxTest, ADestroyedObjectLeavesTheTable) {
  engine::Transform& transform = box->transform();
  box->basic();
  ASSERT_TRUE(JuiceBox::hasActiveAnimation(transform));
  engine::ObjectId id = transform.id();
  runtime.destroy(&box->gameObject());
  // The entry must be gone as soon as destroy returns, before the next frame.
  EXPECT_FALSE(JuiceBox::hasActiveAnimation(transform));
  frames(1);

  auto other = runtime.createObject("Other")->addComponent<JuiceBoxAnimation>();
  // The new object must have its own id and must not inherit the destroyed one's wobble.
  EXPECT_NE(other->transform().id(), id);
  EXPECT_FALSE(JuiceBox::hasActiveAnimation(other->transform()));
}

}  // namespace
