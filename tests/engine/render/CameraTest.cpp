/*
 * Checks the conversions between world, screen and viewport points, the rays cast from screen
 * points, and the choice of the main camera. The expected numbers rest on a fixed screen of 100 x
 * 200 and on a camera with an orthographic half height of 4 or a 90 degree view. Screen x and y
 * are pixels from the bottom left, and z is the depth in front of the camera, which the way back
 * to the world needs.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Vector3;
using test::expectNear;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size is shared by the whole process, so it is saved here and put back in
    // TearDown; otherwise later tests would run with 100 x 200.
    _saved = engine::Screen::size();
    engine::Screen::setSize({100, 200});
  }
  void TearDown() override { engine::Screen::setSize(_saved); }

  // Sets the lens values of both projections; the flag decides which one counts. The camera is not
  // rotated, so it looks along +z.
  engine::Camera* makeCamera(bool orthographic, Vector3 position) {
    engine::GameObject* object = runtime.createObject("Camera");
    object->transform().setPosition(position);
    auto camera = object->addComponent<engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 4.f;
    camera->fieldOfView = 90.f;
    return camera;
  }

  engine::SceneRuntime runtime;

 private:
  engine::ScreenSize _saved;
};

TEST_F(CameraTest, WorldToScreenAndBackAtADepth) {
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 world;
    Vector3 screen;
  };
  // Camera at (1, 2, -10), screen 100 x 200 (aspect 0.5). Orthographic: half height 4 units, so
  // 25 pixels a unit. Perspective, 90 degrees: half height equals the depth.
  const Case cases[] = {
      {"ortho on axis", true, {1.f, 2.f, 0.f}, {50.f, 100.f, 10.f}},
      {"ortho top right corner", true, {3.f, 6.f, 5.f}, {100.f, 200.f, 15.f}},
      {"ortho depth does not shrink", true, {2.f, 3.f, 30.f}, {75.f, 125.f, 40.f}},
      {"persp on axis", false, {1.f, 2.f, 0.f}, {50.f, 100.f, 10.f}},
      {"persp corner at depth 10", false, {6.f, 12.f, 0.f}, {100.f, 200.f, 10.f}},
      {"persp farther point moves less", false, {6.f, 12.f, 10.f}, {75.f, 150.f, 20.f}},
      {"persp bottom left", false, {-1.5f, -3.f, 0.f}, {25.f, 50.f, 10.f}},
  };
  // For the farther point, (6, 12, 10) lies 20 deep, where the view is 20 high and 10 wide to each
  // side of its centre. The offset of 5 across and 10 up is half of each, so it lands at (75,
  // 150). The orthographic point at depth 40 moves 25 pixels for its one unit, as it would at any
  // depth.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Camera* camera = makeCamera(c.orthographic, {1.f, 2.f, -10.f});
    expectNear(camera->worldToScreenPoint(c.world), c.screen);
    expectNear(camera->screenToWorldPoint(c.screen), c.world);
    Vector3 viewport = camera->worldToViewportPoint(c.world);
    // The viewport runs from 0 to 1 across the screen in x and y, while z stays the depth in world
    // units.
    expectNear(viewport, {c.screen.x / 100.f, c.screen.y / 200.f, c.screen.z});
    expectNear(camera->viewportToWorldPoint(viewport), c.world);
    // Removed at once, so each row works with a camera of its own.
    runtime.destroyImmediate(&camera->gameObject());
  }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlane) {
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 screen;
    Vector3 origin;
    Vector3 direction;
  };
  // Same camera as above, near plane at 1. Perspective, 90 degrees, aspect 0.5: at depth 1 the
  // view spans x +-0.5, y +-1. Orthographic: x +-2, y +-4 at every depth.
  const float persp = 1.f / std::sqrt(2.25f);  // 1 / |(0.5, 1, 1)|
  // The z of the screen point plays no part: the centre rows pass 7 and still start at -10 + 1 =
  // -9. In perspective the bottom left ray starts at (1 - 0.5, 2 - 1) and leans outwards;
  // orthographic rays stay parallel, and only their origin shifts.
  const Case cases[] = {
      {"ortho centre", true, {50.f, 100.f, 7.f}, {1.f, 2.f, -9.f}, {0.f, 0.f, 1.f}},
      {"ortho bottom left", true, {0.f, 0.f, 0.f}, {-1.f, -2.f, -9.f}, {0.f, 0.f, 1.f}},
      {"ortho top right", true, {100.f, 200.f, 0.f}, {3.f, 6.f, -9.f}, {0.f, 0.f, 1.f}},
      {"persp centre", false, {50.f, 100.f, 7.f}, {1.f, 2.f, -9.f}, {0.f, 0.f, 1.f}},
      {"persp bottom left", false, {0.f, 0.f, 0.f}, {0.5f, 1.f, -9.f}, Vector3{-0.5f, -1.f, 1.f} * persp},
      {"persp top right", false, {100.f, 200.f, 0.f}, {1.5f, 3.f, -9.f}, Vector3{0.5f, 1.f, 1.f} * persp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Camera* camera = makeCamera(c.orthographic, {1.f, 2.f, -10.f});
    camera->nearClipPlane = 1.f;
    engine::Ray ray = camera->screenPointToRay(c.screen);
    expectNear(ray.origin, c.origin);
    expectNear(ray.direction, c.direction);
    runtime.destroyImmediate(&camera->gameObject());
  }
}

TEST_F(CameraTest, ScreenPointToRayFollowsTheCameraTurnEvenWithNoNearPlane) {
  engine::Camera* camera = makeCamera(false, {});
  // With the near plane at 0 the ray starts in the camera itself, so its direction cannot be
  // worked out from the gap between the two points.
  camera->nearClipPlane = 0.f;
  // Turned to look along +x.
  camera->transform().setRotation(engine::Quaternion::euler(0.f, 90.f, 0.f));
  engine::Ray ray = camera->screenPointToRay({50.f, 100.f, 0.f});
  expectNear(ray.origin, {0.f, 0.f, 0.f});
  expectNear(ray.direction, {1.f, 0.f, 0.f});
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  engine::Camera* other = makeCamera(true, {});
  engine::Camera* main = makeCamera(true, {});
  main->gameObject().setTag("MainCamera");
  EXPECT_EQ(engine::Camera::main(), main);
  main->setEnabled(false);
  // A disabled main camera gives null; the other camera is enabled but has no tag, so it does not
  // step in.
  EXPECT_EQ(engine::Camera::main(), nullptr);
  EXPECT_NE(other, nullptr);
}

}  // namespace
