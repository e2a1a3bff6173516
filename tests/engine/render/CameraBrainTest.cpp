/*
 * Checks that a camera with a brain takes over position, rotation and field of view from the live
 * virtual camera of highest priority. The fixture builds one real camera and adds a tween system
 * to the runtime, and rig adds virtual cameras on objects of their own. Each test changes the
 * rigs, runs a frame and then compares the real camera with the rig expected to drive it. Changes
 * show on the camera after a frame, so a check has to follow one.
 */
#include "engine/render/CameraBrain.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/VectorNear.h"

using namespace engine;
using test::expectNear;

namespace {

struct CameraBrainTest : ::testing::Test {
  SceneRuntime runtime;
  TweenEngine tweens;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;

  CameraBrainTest() {
    // The shake below moves its target only while the runtime steps this system each frame.
    runtime.addSystem(&tweens);
    GameObject* object = runtime.createObject("Main Camera");
    camera = object->addComponent<Camera>();
    brain = object->addComponent<CameraBrain>();
  }
  // The returned pointer belongs to the new object, so tests can change priority and switches
  // between frames.
  VirtualCamera* rig(std::string name, int priority, Vector3 at, float fieldOfView) {
    GameObject* object = runtime.createObject(std::move(name));
    object->transform().setPosition(at);
    auto vc = object->addComponent<VirtualCamera>();
    vc->priority = priority;
    vc->lens.fieldOfView = fieldOfView;
    return vc;
  }
  void frame() { runtime.frame(1.f / 60.f); }
};

TEST_F(CameraBrainTest, TheHighestPriorityLiveCameraDrivesPoseAndLens) {
  VirtualCamera* game = rig("Game", 10, {0.f, 2.f, -10.f}, 60.f);
  VirtualCamera* drill = rig("Drill", 20, {1.f, 0.f, -5.f}, 45.f);
  drill->transform().setRotation(Quaternion::euler(10.f, 0.f, 0.f));
  struct Case {
    const char* name;
    bool gameActive, drillActive, drillEnabled;
    VirtualCamera* expected;
  };
  const Case cases[] = {
      {"both live: higher priority", true, true, true, drill},
      {"higher one's object inactive", true, false, true, game},
      {"higher one disabled", true, true, false, game},
      {"only the higher one", false, true, true, drill},
  };
  // Each row sets all three switches, so nothing is left over from the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->gameObject().setActive(c.gameActive);
    drill->gameObject().setActive(c.drillActive);
    drill->setEnabled(c.drillEnabled);
    frame();
    EXPECT_EQ(brain->activeVirtualCamera(), c.expected);
    EXPECT_EQ(VirtualCamera::live(), c.expected);
    expectNear(camera->transform().position(), c.expected->transform().position());
    // The dot product of two equal unit quaternions is 1, so this compares whole rotations in one
    // number.
    EXPECT_NEAR(Quaternion::dot(camera->transform().rotation(), c.expected->transform().rotation()), 1.f, 1e-6f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, c.expected->lens.fieldOfView);
  }
  // The last row left the game rig inactive and the drill rig live. Both are live from here, and
  // 10 against 0 lets the game rig win.
  drill->priority = 0;
  game->gameObject().setActive(true);
  frame();
  EXPECT_EQ(brain->activeVirtualCamera(), game) << "priorities are read every frame";
}

TEST_F(CameraBrainTest, WithoutALiveCameraTheCameraStaysPut) {
  camera->transform().setPosition({3.f, 3.f, 3.f});
  camera->fieldOfView = 65.f;
  frame();
  // No rig exists in this test, so the position and the lens set by hand must survive the frame.
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  expectNear(camera->transform().position(), {3.f, 3.f, 3.f});
  EXPECT_FLOAT_EQ(camera->fieldOfView, 65.f);
}

TEST_F(CameraBrainTest, SeesThisFramesShakeAndLateMoves) {
  VirtualCamera* game = rig("Game", 10, {0.f, 0.f, -10.f}, 60.f);
  struct LateMover : Component {
    // Moves the rig as late as a component can in its late update. The camera must show y = 1
    // after that same frame, so the brain has to read the rig after this has run.
    void lateUpdate() override { transform().translate({0.f, 1.f, 0.f}); }
  };
  game->gameObject().addComponent<LateMover>();
  frame();
  expectNear(camera->transform().position(), {0.f, 1.f, -10.f});

  // Left on, it would raise the rig by 1 every frame, and the movement check below would pass
  // without any shake.
  game->gameObject().getComponent<LateMover>()->setEnabled(false);
  Tween shake = Tween::shakePosition(game->transform(), 1.f, Vector3{1.f, 1.f, 0.f}, 10, 90.f, false, true,
                                     ShakeRandomness::Harmonic);
  bool moved = false;
  // Ten frames take a sixth of a second, so the shake of one second is still running at the end.
  for (int i = 0; i < 10; ++i) {
    frame();
    expectNear(camera->transform().position(), game->transform().position(), 1e-6f);
    // Guards the comparison above: with a rig that never moved, camera and rig would agree without
    // proving anything.
    moved = moved || !(game->transform().position() == Vector3{0.f, 1.f, -10.f});
  }
  EXPECT_TRUE(moved);
  shake.kill();
  // A killed shake can leave the rig off its starting point, so the position is put back by hand
  // after the kill.
  game->transform().setPosition({0.f, 1.f, -10.f});
  frame();
  expectNear(camera->transform().position(), {0.f, 1.f, -10.f}, 1e-6f);
}

}  // namespace
