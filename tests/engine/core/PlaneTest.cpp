/*
 * Checks the tolerance of float comparison and the plane's ray and distance arithmetic with small
 * tables of worked cases.
 */
#include "engine/core/Plane.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

using engine::Vector3;

TEST(ApproximatelyTest, RelativeForLargeValuesFlooredNearZero) {
  struct Case {
    float a, b;
    bool equal;
  };
  // Near zero the allowed difference lies between 7 and 9 FLT_EPSILON; at 1000 it is about 0.001,
  // so 0.0005 passes and 0.01 does not.
  const Case cases[] = {
      {0.f, 0.f, true},
      {0.f, 7.f * FLT_EPSILON, true},
      {0.f, 9.f * FLT_EPSILON, false},
      {1000.f, 1000.0005f, true},   // within 1e-6 of the larger
      {1000.f, 1000.01f, false},
      {-1.f, 1.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(engine::approximately(c.a, c.b), c.equal);
    EXPECT_EQ(engine::approximately(c.b, c.a), c.equal);
  }
}

TEST(PlaneTest, RaycastEnterDistance) {
  struct Case {
    const char* name;
    engine::Ray ray;
    float enter;
    bool hit;
  };
  // The ground plane y = 0.
  const engine::Plane ground(Vector3::up(), Vector3::zero());
  // The slanted direction (4, -3) has length 5 and drops 0.6 per unit travelled, so a height of 3
  // is reached after 3 / 0.6 = 5.
  const Case cases[] = {
      {"straight down", {{0.f, 5.f, 0.f}, {0.f, -1.f, 0.f}}, 5.f, true},
      {"slanted", {{0.f, 3.f, 0.f}, {4.f, -3.f, 0.f}}, 5.f, true},
      {"plane behind the origin", {{0.f, 5.f, 0.f}, {0.f, 1.f, 0.f}}, -5.f, false},
      {"parallel", {{0.f, 5.f, 0.f}, {1.f, 0.f, 0.f}}, 0.f, false},
      {"parallel within the tolerance", {{0.f, 5.f, 0.f}, {1.f, 4.f * FLT_EPSILON, 0.f}}, 0.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The odd start value shows that raycast writes enter on a miss too: -5 for a plane behind the
    // origin, 0 for a parallel ray.
    float enter = 123.f;
    EXPECT_EQ(ground.raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
  }
}

TEST(PlaneTest, BuiltFromAPointKeepsThatPointOnThePlane) {
  // The normal (0, 0, 2) is scaled to length 1, and distance is minus the dot product of normal
  // and point, -3. A point at z = 5 is then 5 - 3 = 2 away.
  engine::Plane plane(Vector3{0.f, 0.f, 2.f}, Vector3{1.f, 2.f, 3.f});
  EXPECT_FLOAT_EQ(plane.normal.z, 1.f);
  EXPECT_FLOAT_EQ(plane.distance, -3.f);
  EXPECT_FLOAT_EQ(plane.getDistanceToPoint({5.f, 5.f, 3.f}), 0.f);
  EXPECT_FLOAT_EQ(plane.getDistanceToPoint({0.f, 0.f, 5.f}), 2.f);
}

}  // namespace
