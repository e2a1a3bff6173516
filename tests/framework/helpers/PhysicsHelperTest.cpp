/*
 * Casts rays from the main camera through a screen point or the mouse pointer, and checks where
 * they meet a plane or a collider. The fixture fixes the screen and the camera so that the
 * expected points can be worked out by hand. Plane casts return a point even without a proper hit,
 * so some cases pin the fallback: the ray's origin for a parallel plane, zero without a main
 * camera. Collider casts return an empty result instead.
 */
#include "framework/helpers/PhysicsHelper.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Log.h"
#include "tests/support/PointerWorld.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Vector3;
using test::expectNear;

// The pointer world's 100 x 200 screen, with a 90-degree main camera at (0, 2, -10) looking along
// +z (near plane 0.3).
class PhysicsHelperTest : public ::testing::Test, public test::PointerWorld {
 protected:
  PhysicsHelperTest() {
    camera->transform().setPosition({0.f, 2.f, -10.f});
    camera->fieldOfView = 90.f;
  }
};

TEST_F(PhysicsHelperTest, RaycastPlaneThroughTheMainCamera) {
  struct Case {
    const char* name;
    bool orthographic;
    engine::Plane plane;
    engine::Vector2 screen;
    Vector3 expected;
  };
  const engine::Plane facing(Vector3::back(), Vector3::zero());  // z = 0, facing the camera
  // Tilted so little that its normal meets the view direction within the float tolerance.
  const engine::Plane nearlyParallel(Vector3{0.f, 1.f, 4.f * FLT_EPSILON}, Vector3::zero());
  // At 90 degrees half the view height equals the distance, so 10 units ahead it is 10 and half
  // the width is 5: pixel (100, 200) gives (0 + 5, 2 + 10, 0). Rays start on the near plane, at z
  // = -10 + 0.3 = -9.7. A plane behind the camera is met by following the line backwards, here to
  // z = -20.
  const Case cases[] = {
      {"facing, centre", false, facing, {50.f, 100.f}, {0.f, 2.f, 0.f}},
      {"facing, top right corner", false, facing, {100.f, 200.f}, {5.f, 12.f, 0.f}},
      {"facing, orthographic corner", true, facing, {0.f, 0.f}, {-2.5f, -3.f, 0.f}},
      {"parallel gives the ray's origin", true, engine::Plane(Vector3::up(), 0.f), {50.f, 100.f}, {0.f, 2.f, -9.7f}},
      {"parallel within the tolerance", true, nearlyParallel, {50.f, 100.f}, {0.f, 2.f, -9.7f}},
      {"plane behind the camera", false, engine::Plane(Vector3::back(), Vector3{0.f, 0.f, -20.f}), {50.f, 100.f},
       {0.f, 2.f, -20.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->orthographic = c.orthographic;
    expectNear(PhysicsHelper::raycastPlane(c.plane, c.screen), c.expected);
  }
}

TEST_F(PhysicsHelperTest, PointerVersionsUseTheMousePosition) {
  engine::GameObject* target = runtime.createObject("Target");
  target->transform().setPosition({5.f, 12.f, 1.f});
  target->setLayer(6);
  // Centred at z = 1 with a depth of 2, the box has its front face at z = 0, right where the
  // corner ray meets that plane.
  target->addComponent<engine::BoxCollider>()->size = {2.f, 2.f, 2.f};

  pointAt({100.f, 200.f});
  expectNear(PhysicsHelper::raycastPlane(engine::Plane(Vector3::back(), Vector3::zero())), {5.f, 12.f, 0.f});
  auto hit = PhysicsHelper::raycast(1u << 6);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, target->getComponent<engine::BoxCollider>());
  expectNear(hit->point, {5.f, 12.f, 0.f});
  EXPECT_FALSE(PhysicsHelper::raycast(1u << 5)) << "outside the mask";

  pointAt({50.f, 100.f});
  EXPECT_FALSE(PhysicsHelper::raycast(~0u)) << "nothing under the pointer";
}

TEST_F(PhysicsHelperTest, WithoutAMainCameraNothingIsHit) {
  engine::GameObject* box = runtime.createObject("Box");
  box->addComponent<engine::BoxCollider>();
  // Without its tag the camera no longer counts as the main one, although it stays in the scene.
  camera->gameObject().setTag("Untagged");
  pointAt({50.f, 100.f});
  engine::Log::Capture log;
  EXPECT_FALSE(PhysicsHelper::raycast(~0u));
  expectNear(PhysicsHelper::raycastPlane(engine::Plane(Vector3::back(), Vector3::zero())), Vector3::zero());
  EXPECT_TRUE(log.contains("no main camera"));
}

}  // namespace
