/*
 * Checks the choice of the active virtual camera, camera shakes, the field of view for a screen
 * shape and the dynamic camera that widens its view. Cameras must exist before the manager's
 * initalize(), which sorts them by priority and leaves one switched on. Shakes are started and
 * locked through world events, and the tests read the rig's position to see that the resting pose
 * is restored. The dynamic camera tests extend the same fixture with a main camera and a terrain
 * edge placed at a chosen viewport position.
 */
#include "game/camera/CameraManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/events/Events.h"
#include "game/camera/DynamicCamera.h"
#include "game/camera/FOVController.h"
#include "game/camera/VornVirtualCamera.h"
#include "support/GameplayWorld.h"

namespace {

using test::GameplayWorld;
using VornCore::VornVirtualCamera;

class CameraTest : public ::testing::Test {
 protected:
  // A virtual camera of the given type: the rig camera on a child object, as the scene has it.
  VornVirtualCamera* makeCamera(CameraType type, int priority, engine::Vector3 position = {},
                                nlohmann::json shakes = nlohmann::json::object()) {
    engine::GameObject* root = world.runtime.createObject("VirtualCamera");
    // The root is inactive until its type, rig and shake data are set, so activation finds a
    // complete camera.
    root->setActive(false);
    auto rig = world.runtime.createObject("Rig", &root->transform())->addComponent<engine::VirtualCamera>();
    rig->priority = priority;
    rig->transform().setPosition(position);
    auto camera = root->addComponent<VornVirtualCamera>();
    engine::setField(*camera, "_type", int(type));
    engine::setField(*camera, "_virtualCamera", GameplayWorld::refTo(*rig));
    // Each key names a field of the camera component. The default empty object leaves the shake
    // data as the component defines it.
    for (auto& [field, value] : shakes.items()) engine::setField(*camera, field, value);
    root->setActive(true);
    return camera;
  }
  CameraManager* makeManager() {
    return world.runtime.createObject("CameraManager")->addComponent<CameraManager>();
  }
  // A camera counts as live when the rig's object is active; the root object stays active
  // throughout.
  static bool live(VornVirtualCamera* camera) { return camera->virtualCamera()->gameObject().activeSelf(); }

  GameplayWorld world;
};

TEST_F(CameraTest, InitalizeTurnsOnOnlyTheHighestPriorityCamera) {
  // The cameras are made in the order 10, 30, 20, so neither the first nor the last created is the
  // right answer, and the sorted list must run 30, 20, 10.
  VornVirtualCamera* low = makeCamera(CameraType::Base, 10);
  VornVirtualCamera* high = makeCamera(CameraType::Game, 30);
  VornVirtualCamera* mid = makeCamera(CameraType::Main, 20);
  CameraManager* manager = makeManager();
  manager->initalize();
  EXPECT_EQ(manager->activeCamera(), high);
  EXPECT_TRUE(live(high));
  EXPECT_FALSE(live(low));
  EXPECT_FALSE(live(mid));
  EXPECT_EQ(manager->virtualCameras().front().get(), high);
  EXPECT_EQ(manager->virtualCameras().back().get(), low);
}

TEST_F(CameraTest, SwitchCameraTurnsTheOldOneOffAndTheNewOneOn) {
  VornVirtualCamera* game = makeCamera(CameraType::Game, 30);
  VornVirtualCamera* main = makeCamera(CameraType::Main, 20);
  CameraManager* manager = makeManager();
  manager->initalize();
  manager->switchCamera(CameraType::Game);
  EXPECT_TRUE(live(game)) << "switching to the active camera changes nothing";
  manager->switchCamera(CameraType::Main);
  EXPECT_FALSE(live(game));
  EXPECT_TRUE(live(main));
  EXPECT_EQ(manager->activeCamera(), main);
  // A lookup by type also finds cameras that are switched off, and does not switch them on.
  EXPECT_EQ(manager->bringVirtualCamera(CameraType::Game), game);
}

TEST_F(CameraTest, AnUnregisteredTypeIsAProgrammingError) {
  makeCamera(CameraType::Game, 30);
  CameraManager* manager = makeManager();
  manager->initalize();
  // The message is compared in full, and the two differ in form: this one has a space after
  // "Type:", the other has none.
  try {
    manager->switchCamera(CameraType::Base);
    // FAIL() returns from the test, so when nothing is thrown here the second lookup is not tried.
    FAIL() << "no throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "[BaseCameraManager::switchCamera] Type: 'Base' could not be found in cached dictionary.");
  }
  try {
    manager->bringVirtualCamera(CameraType::Main);
    FAIL() << "no throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "[BaseCameraManager::bringVirtualCamera] Type:'Main' could not be found in dictionary!");
  }
}

TEST_F(CameraTest, ANewShakeKillsTheRunningOneWhichPutsTheCameraBackFirst) {
  engine::Vector3 rest{0.f, 0.f, -10.f};
  VornVirtualCamera* camera = makeCamera(CameraType::Game, 10, rest);
  engine::Transform& rig = camera->virtualCamera()->transform();
  world.frames(1);  // the resting pose is read before the first frame
  // A null payload asks for the camera's default shake. The type is spelled out because nullptr
  // alone would not give the pointer type that the listener takes.
  world.raise<const CamShakeData*>(Events::SHAKE_CAMERA, nullptr);
  world.frames(10);
  EXPECT_NE(rig.position(), rest);
  EXPECT_TRUE(camera->isShaking());
  CamShakeData shortShake;
  shortShake.duration = 0.2f;
  world.raise<const CamShakeData*>(Events::SHAKE_CAMERA, &shortShake);
  EXPECT_TRUE(camera->isShaking());
  // About 0.57 s have passed since the first shake began, less than its default length of 1 s.
  // Having stopped by now therefore means the 0.2 s shake took its place.
  world.seconds(0.4f);
  EXPECT_FALSE(camera->isShaking()) << "the second, shorter shake ran and ended";
  // Had the second shake taken the displaced position as its resting pose, the rig would end up
  // away from this point.
  EXPECT_EQ(rig.position(), rest);
}

TEST_F(CameraTest, ShakeWithTypeUsesThatTypesData) {
  // The two durations are far enough apart to tell the data sets apart: at 0.2 s the shake still
  // runs, at 0.3 s it is over.
  nlohmann::json shakes{{"_highShakeData", {{"duration", 0.25f}, {"strength", 2.f}}}};
  VornVirtualCamera* camera = makeCamera(CameraType::Game, 10, {}, shakes);
  world.frames(1);
  world.raise(Events::SHAKE_CAMERA_WITH_TYPE, ShakeType::High);
  world.seconds(0.2f);
  EXPECT_TRUE(camera->isShaking());
  world.seconds(0.1f);
  EXPECT_FALSE(camera->isShaking()) << "the high shake lasts 0.25 s, the default one 1 s";
}

TEST_F(CameraTest, ATransitionStopsTheShakeLocksTheCameraAndTakesTheNewRestingPoseAfter) {
  engine::Vector3 rest{0.f, 0.f, -10.f};
  VornVirtualCamera* camera = makeCamera(CameraType::Game, 10, rest);
  engine::Transform& rig = camera->virtualCamera()->transform();
  world.frames(1);
  world.raise<const CamShakeData*>(Events::SHAKE_CAMERA, nullptr);
  world.frames(5);
  world.raise(Events::NEXT_LEVEL_PART_TRANSITION_ON, Vorn::ObjectPayload());
  EXPECT_FALSE(camera->isShaking());
  EXPECT_EQ(rig.position(), rest) << "killed, with the pose restored";
  // A request made during the transition is dropped, not kept for later: the rig stays put in the
  // frames below.
  world.raise<const CamShakeData*>(Events::SHAKE_CAMERA, nullptr);
  EXPECT_FALSE(camera->isShaking()) << "locked";

  engine::Vector3 next{0.f, -16.f, -10.f};
  rig.setPosition(next);  // the slide to the next part
  world.frames(5);
  EXPECT_EQ(rig.position(), next) << "no late restore pulls the camera back";
  world.raise(Events::NEXT_LEVEL_PART_TRANSITION_OFF, Vorn::ObjectPayload());
  // The pose taken when the transition ended is now the resting one. After 1.2 s the 1 s shake is
  // over and the rig must be back at y = -16, not at 0.
  world.raise<const CamShakeData*>(Events::SHAKE_CAMERA, nullptr);
  EXPECT_TRUE(camera->isShaking());
  world.seconds(1.2f);
  EXPECT_EQ(rig.position(), next);
}

TEST(FOVControllerTest, FieldOfViewByScreenShape) {
  FOVController fov;
  struct Case {
    float width, height, degrees;
  };
  // The narrower the screen, the wider the view: 1080 / 2280 = 0.474 and 1125 / 2436 = 0.462 give
  // 65, 1080 / 1920 = 0.5625 gives 60, and both 0.75 shapes give 55.
  for (const Case& c : {Case{1080, 2280, 65}, Case{1080, 1920, 60}, Case{1536, 2048, 55}, Case{1125, 2436, 65},
                        Case{1440, 1920, 55}})
    EXPECT_EQ(fov.fovFor(c.width / c.height), c.degrees) << c.width << " x " << c.height;
}

// The main camera 10 units in front of the plane z = 0, with a portrait aspect.
class DynamicCameraTest : public CameraTest {
 protected:
  DynamicCameraTest() {
    engine::GameObject* object = world.runtime.createObject("Main Camera");
    // The tag marks this as the scene's main camera, whose projection decides where the terrain
    // edge falls in the view.
    object->setTag("MainCamera");
    object->transform().setPosition({0.f, 0.f, -10.f});
    mainCamera = object->addComponent<engine::Camera>();
    mainCamera->setAspect(0.5f);
  }
  // A dynamic camera whose terrain's left edge, less the 5 unit margin, sits at viewport x.
  VornCore::DynamicCamera* makeDynamic(float viewportX) {
    engine::GameObject* terrain = world.runtime.createObject("Terrain");
    auto data = terrain->addComponent<VornCore::DynamicCameraData>();
    // Depth 10 from a camera at z = -10 is the plane z = 0. Adding the 5 units back means that
    // edge minus margin lands exactly on viewportX.
    data->leftBottom = {mainCamera->viewportToWorldPoint({viewportX, 0.5f, 10.f}).x + 5.f, 0.f, 0.f};
    engine::GameObject* object = world.runtime.createObject("DynamicCamera");
    object->setActive(false);
    rig = object->addComponent<engine::VirtualCamera>();
    rig->lens.fieldOfView = 60.f;
    auto dynamic = object->addComponent<VornCore::DynamicCamera>();
    engine::setField(*dynamic, "virtualCamera", GameplayWorld::refTo(*rig));
    // The component is switched on by this field as well as by its object being active, so both
    // are set.
    engine::setField(*dynamic, "_isActive", true);
    object->setActive(true);
    return dynamic;
  }

  engine::Camera* mainCamera = nullptr;
  engine::VirtualCamera* rig = nullptr;
};

TEST_F(DynamicCameraTest, WidensTheViewSoTheTerrainsLeftEdgeStaysInSight) {
  makeDynamic(-0.1f);
  world.raise(Events::LEVEL_LOADED, Vorn::ObjectPayload());
  // Viewport x = -0.1 is 0.6 from the centre, where the border is at 0.5. The view grows by 0.6 /
  // 0.5 = 1.2, and 60 * 1.2 = 72 degrees.
  EXPECT_NEAR(rig->lens.fieldOfView, 72.f, 1e-3f);
}

TEST_F(DynamicCameraTest, KeepsTheViewWhenTheEdgeIsAlreadyInside) {
  // At 0.05 the edge is already in sight. The view is not narrowed to fit it more tightly;
  // widening is the only correction.
  makeDynamic(0.05f);
  world.raise(Events::LEVEL_LOADED, Vorn::ObjectPayload());
  EXPECT_FLOAT_EQ(rig->lens.fieldOfView, 60.f);
}

}  // namespace
