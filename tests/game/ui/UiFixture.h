#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

constexpr float kFrame = 1.f / 60.f;

// A runtime with a tween engine, driven in fixed frames.
struct UiWorld {
  UiWorld() { runtime.addSystem(&tweens); }

  engine::GameObject* makeUi(const std::string& name, engine::Transform* parent = nullptr) {
    return runtime.createObject(name, parent, std::make_unique<engine::RectTransform>());
  }
  void run(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) runtime.frame(kFrame);
  }
  // A reference field's value for setField.
  static nlohmann::json refTo(const engine::Object& object) { return {{"id", object.id().value()}}; }

  engine::SceneRuntime runtime;
  engine::TweenEngine tweens;
};

struct UiFixture : ::testing::Test, UiWorld {};

}  // namespace uitest
