#pragma once

#include <gtest/gtest.h>

#include "engine/core/Vector3.h"

namespace test {

// Each component within tolerance, reported one by one so a failure names the axis.
inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace test
