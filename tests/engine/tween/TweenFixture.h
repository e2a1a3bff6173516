#pragma once

#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

// A runtime with the tween engine added; `step` drives the engine alone by exact quarter
// seconds, `frame` drives the whole runtime.
struct TweenFixture : ::testing::Test {
  SceneRuntime runtime;
  TweenEngine tweens;

  TweenFixture() { runtime.addSystem(&tweens); }

  void step(int count = 1, float dt = 0.25f) {
    for (int i = 0; i < count; ++i) tweens.update(dt, dt);
  }
  Transform& makeTransform(const char* name = "target") { return runtime.createObject(name)->transform(); }
};

}  // namespace engine
