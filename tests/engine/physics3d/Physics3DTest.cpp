/*
 * Casts rays at box colliders and checks the distance, point, normal and collider that come back.
 * The addBox helper places a box in the fixture's scene, and the tests then call the static
 * Physics3D::raycast without running a frame, so new boxes and later changes to transform, size or
 * state must be visible to the very next query. Misses are covered as well: rays that pass by,
 * fall short or start inside, and colliders ruled out by layer mask or state.
 */
#include "engine/physics3d/Physics3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics3d/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Vector3;
using test::expectNear;

class Physics3DTest : public ::testing::Test {
 protected:
  // The size is set after the component is added, so a query has to see the changed size and not
  // the one the collider started with.
  engine::BoxCollider* addBox(const std::string& name, Vector3 position, Vector3 size = Vector3::one(), int layer = 0) {
    engine::GameObject* object = runtime.createObject(name);
    object->transform().setPosition(position);
    object->setLayer(layer);
    auto box = object->addComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }

  engine::SceneRuntime runtime;
  // Takes the runtime by reference, so it must be declared after it: members are built in this
  // order and destroyed in reverse.
  engine::Physics3D physics{runtime};
};

TEST_F(Physics3DTest, HitsTheFaceTheRayEntersThrough) {
  struct Case {
    const char* name;
    engine::Ray ray;
    float distance;
    Vector3 point;
    Vector3 normal;
  };
  // A 2 x 2 x 2 box at (0, 0, 10).
  const Case cases[] = {
      {"along +z", {{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 9.f, {0.f, 0.f, 9.f}, {0.f, 0.f, -1.f}},
      {"along -x", {{5.f, 0.5f, 10.f}, {-1.f, 0.f, 0.f}}, 4.f, {1.f, 0.5f, 10.f}, {1.f, 0.f, 0.f}},
      {"down onto the top", {{0.f, 4.f, 10.f}, {0.f, -1.f, 0.f}}, 3.f, {0.f, 1.f, 10.f}, {0.f, 1.f, 0.f}},
  };
  // Half of 2 is 1, so the faces lie at z 9 and 11, x -1 and 1, y -1 and 1. The ray from x 5 along
  // -x therefore meets x 1 after 4 units.
  addBox("box", {0.f, 0.f, 10.f}, {2.f, 2.f, 2.f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = engine::Physics3D::raycast(c.ray, 100.f);
    // Stops the test before an empty result is dereferenced; the trace above names the case that
    // failed.
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    expectNear(hit->point, c.point);
    expectNear(hit->normal, c.normal);
  }
}

TEST_F(Physics3DTest, MissesPastTheBoxBeyondReachAndFromInside) {
  addBox("box", {0.f, 0.f, 10.f}, {2.f, 2.f, 2.f});
  EXPECT_FALSE(engine::Physics3D::raycast({{0.f, 1.5f, 0.f}, {0.f, 0.f, 1.f}}, 100.f)) << "passes above";
  EXPECT_FALSE(engine::Physics3D::raycast({{0.f, 0.f, 0.f}, {0.f, 0.f, -1.f}}, 100.f)) << "points away";
  // The face is 9 units away, so reaches of 8.9 and 9.1 bracket it from both sides.
  EXPECT_FALSE(engine::Physics3D::raycast({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 8.9f)) << "short of the face";
  EXPECT_TRUE(engine::Physics3D::raycast({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 9.1f));
  // The far face is 1 unit ahead and well within reach, yet a ray that starts inside reports
  // nothing, not even the way out.
  EXPECT_FALSE(engine::Physics3D::raycast({{0.f, 0.f, 10.f}, {0.f, 0.f, 1.f}}, 100.f)) << "starts inside";
}

TEST_F(Physics3DTest, RotatedAndScaledBoxIsHitOnItsTurnedFace) {
  engine::BoxCollider* box = addBox("box", {0.f, 0.f, 10.f}, {2.f, 2.f, 2.f});
  // Turned 45 degrees about y: an edge faces the ray, at sqrt(2) from the centre. On the edge
  // itself the normal is any between the two faces; just beside it, it is the face's.
  box->transform().setRotation(engine::Quaternion::euler(0.f, 45.f, 0.f));
  auto hit = engine::Physics3D::raycast({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 100.f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 10.f - std::sqrt(2.f), 1e-4f);
  // Moving 0.1 sideways on a face turned by 45 degrees puts the hit 0.1 further back, at about
  // 8.686 instead of 8.586.
  hit = engine::Physics3D::raycast({{0.1f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 100.f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 10.f - std::sqrt(2.f) + 0.1f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(hit->normal.z, -std::sqrt(0.5f), 1e-4f);

  // A quarter turn puts the box's own x along the world's z; stretched 4 times along it, the
  // box reaches 4 units towards the ray and is entered through its own +x face.
  box->transform().setRotation(engine::Quaternion::euler(0.f, 90.f, 0.f));
  // The half size of 1 becomes 4 along the box's own x, so the near face moves to z 6.
  box->transform().setLocalScale({4.f, 1.f, 1.f});
  hit = engine::Physics3D::raycast({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 100.f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6.f, 1e-4f);
  expectNear(hit->normal, {0.f, 0.f, -1.f});
  // Ties the world normal to the box's own +x axis, which a box turned the wrong way would fail
  // even with the right distance.
  expectNear(hit->normal, box->transform().rotation() * Vector3{1.f, 0.f, 0.f});
}

TEST_F(Physics3DTest, TakesTheNearestOfSeveralInCastOrder) {
  // The far box is added first, so a cast that returned the first collider it found would fail
  // here.
  engine::BoxCollider* far = addBox("far", {0.f, 0.f, 20.f});
  engine::BoxCollider* near = addBox("near", {0.f, 0.f, 10.f});
  auto hit = engine::Physics3D::raycast({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 100.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  // The near box has the default size of 1, which puts its face at 10 - 0.5.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
  EXPECT_NE(far, near);
}

TEST_F(Physics3DTest, SkipsLayersOutsideTheMaskAndInactiveDisabledOrDestroyedColliders) {
  // The boxes stand in a row along the ray with "last" at the back, so one that is wrongly kept
  // would be hit before it.
  engine::BoxCollider* layered = addBox("layer 3", {0.f, 0.f, 5.f}, Vector3::one(), 3);
  engine::BoxCollider* inactive = addBox("inactive", {0.f, 0.f, 6.f});
  engine::BoxCollider* disabled = addBox("disabled", {0.f, 0.f, 7.f});
  engine::BoxCollider* destroyed = addBox("destroyed", {0.f, 0.f, 8.f});
  engine::BoxCollider* last = addBox("last", {0.f, 0.f, 9.f});
  inactive->gameObject().setActive(false);
  disabled->setEnabled(false);
  // No frame runs between this call and the casts, so the collider must drop out of queries at
  // once.
  runtime.destroy(&destroyed->gameObject());

  const engine::Ray ray{{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};
  // This mask has every bit set but bit 3, so the layer 0 boxes still pass it and must be skipped
  // for their state alone.
  auto hit = engine::Physics3D::raycast(ray, 100.f, ~(1u << 3));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, last);
  hit = engine::Physics3D::raycast(ray, 100.f, 1u << 3);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, layered);
  // No box is on layer 4, so a mask that matches nothing gives an empty result.
  EXPECT_FALSE(engine::Physics3D::raycast(ray, 100.f, 1u << 4));
}

}  // namespace
