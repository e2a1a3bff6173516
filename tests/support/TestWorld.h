#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"

namespace test {

// The running engine a test drives: a runtime with the tween engine, stepped in fixed frames of
// 1/60 s as headless runs step. EventWorld adds the framework's dispatcher, GameplayWorld the
// game's own pieces.
class TestWorld {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  TestWorld() { runtime.addSystem(&tweens); }
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  void frames(int n) { frames(n, kFrame); }
  void frames(int n, float delta) {
    for (int i = 0; i < n; ++i) runtime.frame(delta);
  }
  // The frames closest to s seconds.
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Moves the tween engine alone by exact steps of dt seconds, scaled and unscaled alike.
  void step(int count = 1, float dt = 0.25f) {
    for (int i = 0; i < count; ++i) tweens.update(dt, dt);
  }

  // An object with a rect transform, for UI.
  engine::GameObject* makeUi(const std::string& name, engine::Transform* parent = nullptr) {
    return runtime.createObject(name, parent, std::make_unique<engine::RectTransform>());
  }
  // A field value naming a live object, for engine::setField.
  static nlohmann::json refTo(const engine::Object& object) { return {{"id", object.id().value()}}; }

  engine::SceneRuntime runtime;
  engine::TweenEngine tweens;
};

}  // namespace test
