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

}  // namespace
