#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/TestWorld.h"

namespace engine {

// The test world; `step` drives the tween engine alone by exact quarter seconds, `frames` the
// whole runtime.
struct TweenFixture : ::testing::Test, test::TestWorld {
  Transform& makeTransform(const char* name = "target") { return runtime.createObject(name)->transform(); }
};

}  // namespace engine
