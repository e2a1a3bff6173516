#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace {

using engine::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _saved = engine::Screen::size();
    engine::Screen::setSize({100, 200});
  }
  void TearDown() override { engine::Screen::setSize(_saved); }

  engine::Camera* makeCamera(bool orthographic, Vector3 position) {
    engine::GameObject* object = runtime.createObject("Camera");
    object->transform().setPosition(position);
    auto* camera = object->addComponent<engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 4.f;
    camera->fieldOfView = 90.f;
    return camera;
  }

  engine::SceneRuntime runtime;

 private:
  engine::ScreenSize _saved;
};

void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Camera* camera = makeCamera(c.orthographic, {1.f, 2.f, -10.f});
    expectNear(camera->worldToScreenPoint(c.world), c.screen);
    expectNear(camera->screenToWorldPoint(c.screen), c.world);
    Vector3 viewport = camera->worldToViewportPoint(c.world);
    expectNear(viewport, {c.screen.x / 100.f, c.screen.y / 200.f, c.screen.z});
    expectNear(camera->viewportToWorldPoint(viewport), c.world);
    runtime.destroyImmediate(&camera->gameObject());
  }
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  engine::Camera* other = makeCamera(true, {});
  engine::Camera* main = makeCamera(true, {});
  main->gameObject().setTag("MainCamera");
  EXPECT_EQ(engine::Camera::main(), main);
  main->setEnabled(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
  EXPECT_NE(other, nullptr);
}

}  // namespace
