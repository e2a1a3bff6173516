/*
 * Checks the conversion between float vectors and integer points scaled by 100000, both cross
 * products, and the line type's angle and distance, mostly from tables of inputs and expected
 * results.
 */
#include "game/terrain/VectorEx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Vector2;

namespace {

TEST(VectorExTest, ToVector2iTruncatesSinglePrecisionProductsAndClampsBadFloats) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr std::int64_t M = VectorEx::kMaxCoordinate;
  struct Row {
    Vector2 in;
    IntPoint out;
  };
  // The product has to stay in single precision: 0.7f is slightly under 0.7, and 0.7f * 100000
  // rounds to 70000 as a float, while a double product of about 69999.999 would truncate to 69999.
  const Row rows[] = {
      {{0.3f, -0.1f}, {30000, -10000}},  // 0.3f * 100000 is 30000.002
      {{-0.000004f, 0.f}, {0, 0}},       // toward zero, not down
      {{0.1f, -0.123456f}, {10000, -12345}},
      {{0.7f, 1.f}, {70000, 100000}},
      {{NAN, -NAN}, {0, 0}},
      {{inf, -inf}, {M, -M}},
      {{1e30f, -1e30f}, {M, -M}},
  };
  for (const Row& r : rows) EXPECT_EQ(VectorEx::ToVector2i(r.in), r.out) << r.in.x << ", " << r.in.y;
  EXPECT_EQ(VectorEx::ToVector2f({123456789, 0}).x, 1234.5679f);
}

TEST(VectorExTest, CrossFormsAndLineDistances) {
  EXPECT_FLOAT_EQ(VectorEx::Cross(Vector2{2.f, 3.f}, Vector2{4.f, 5.f}), -2.f);
  EXPECT_EQ(VectorEx::Cross(Vector2{2.f, 3.f}, 2.f), (Vector2{-6.f, 4.f}));

  struct Row {
    Vector2 p1, p2, probe;
    float angle, distance;
  };
  // Distance is unsigned and measured to the endless line: the first probe lies past the segment's
  // end at x = 2, yet its distance is the plain height difference, 4 - 1 = 3.
  const Row rows[] = {
      {{0.f, 1.f}, {2.f, 1.f}, {5.f, 4.f}, 0.f, 3.f},
      {{1.f, 1.f}, {1.f, -3.f}, {-1.f, 0.f}, -90.f, 2.f},
      {{0.f, 0.f}, {1.f, 1.f}, {0.f, 2.f}, 45.f, std::sqrt(2.f)},
      {{0.f, 0.f}, {-1.f, 0.f}, {0.f, -0.5f}, 180.f, 0.5f},
  };
  for (const Row& r : rows) {
    VectorEx::Line line(r.p1, r.p2);
    EXPECT_NEAR(line.a * line.a + line.b * line.b, 1.f, 1e-6f);
    EXPECT_NEAR(line.angle, r.angle, 1e-4f) << r.p2.x << ", " << r.p2.y;
    EXPECT_NEAR(line.GetDistance(r.probe), r.distance, 1e-5f);
    EXPECT_NEAR(line.GetDistance(r.p1), 0.f, 1e-6f);
  }
  // Integer points are not scaled back, so the distance is 400000 - 100000 = 300000, not 3.
  VectorEx::Line integer(IntPoint{0, 100000}, IntPoint{200000, 100000});
  EXPECT_FLOAT_EQ(integer.angle, 0.f);
  EXPECT_FLOAT_EQ(integer.GetDistance({50000.f, 400000.f}), 300000.f);
}

}  // namespace
