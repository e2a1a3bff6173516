/*
 * Feeds scripted mouse events to a MouseDragOrbit one frame at a time and compares the motion with
 * hand-computed values. The fixture puts the component on an object in a 100-pixel-high world, so
 * a pixel distance turns into degrees or units through the default speeds. State carries over from
 * frame to frame within a test, so the expected numbers build on the frames before them.
 */
#include "game/debug/MouseDragOrbit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "support/InputWorld.h"

namespace {

using E = engine::InputEvent;
constexpr int kRight = 1;
constexpr int kMiddle = 2;

// Window 100 pixels high; default speeds: rotate 0.2 per pixel, zoom 0.1, pan 0.01, lerp 0.1,
// scale clamped to [0.5, 3].
class MouseDragOrbitTest : public ::testing::Test {
 protected:
  MouseDragOrbitTest() {
    orbit = world.runtime.createObject("Orbit")->addComponent<MouseDragOrbit>();
  }
  test::InputWorld world{100.f};
  MouseDragOrbit* orbit = nullptr;
};

TEST_F(MouseDragOrbitTest, RightDragRotatesAndEasesOutAfterRelease) {
  world.frame({E::mouseDown({50.f, 50.f}, kRight)});
  EXPECT_FLOAT_EQ(orbit->pendingRotation().x, 0.f) << "the press only remembers where it began";
  world.frame({E::mouseMove({40.f, 50.f})});
  // 10 pixels left: 2 degrees pending, a tenth of it applied to the yaw this frame.
  EXPECT_NEAR(orbit->pendingRotation().x, 1.8f, 1e-4f);
  EXPECT_NEAR(orbit->transform().eulerAngles().y, 0.2f, 1e-3f);

  world.frame({E::mouseUp({40.f, 50.f}, kRight)});
  world.frame({E::mouseMove({0.f, 50.f})});
  // The easing goes on for the release frame and the one after it: 1.8 x 0.9 x 0.9 = 1.458 still
  // pending.
  EXPECT_NEAR(orbit->pendingRotation().x, 1.8f * 0.9f * 0.9f, 1e-4f) << "moving after the release adds nothing";
  // Yaw is whatever has left the pending amount: 2 - 1.458 = 0.542 degrees.
  EXPECT_NEAR(orbit->transform().eulerAngles().y, 2.f - 1.8f * 0.81f, 1e-3f) << "but the rest keeps easing out";
}

TEST_F(MouseDragOrbitTest, WheelZoomsWithinTheClamp) {
  struct Row {
    float notch;
    int frames;
    float scale;
  };
  // Rows run on from each other. The second would reach 1.1 + 30 x 0.1 = 4.1 and stops at 3; the
  // fourth would fall to 2.9 - 4 and stops at 0.5.
  const Row rows[] = {{1.f, 1, 1.1f}, {1.f, 30, 3.f}, {-1.f, 1, 2.9f}, {-1.f, 40, 0.5f}};
  for (const Row& r : rows) {
    for (int i = 0; i < r.frames; ++i) world.frame({E::mouseWheel({0.f, r.notch})});
    EXPECT_NEAR(orbit->currentScale(), r.scale, 1e-4f);
    EXPECT_NEAR(orbit->transform().localScale().x, r.scale, 1e-4f);
  }
}

TEST_F(MouseDragOrbitTest, MiddleDragPansAlongTheObjectsOwnAxes) {
  world.frame({E::mouseDown({50.f, 50.f}, kMiddle)});
  world.frame({E::mouseMove({40.f, 40.f})});  // 10 left and 10 up on screen
  // 10 pixels x 0.01 = 0.1 units on each axis, opposite to the drag.
  EXPECT_NEAR(orbit->transform().position().x, 0.1f, 1e-4f);
  EXPECT_NEAR(orbit->transform().position().y, -0.1f, 1e-4f);
  world.frame({E::mouseUp({40.f, 40.f}, kMiddle)});
  world.frame({E::mouseMove({0.f, 0.f})});
  EXPECT_NEAR(orbit->transform().position().x, 0.1f, 1e-4f) << "no pan once released";
}

}  // namespace
