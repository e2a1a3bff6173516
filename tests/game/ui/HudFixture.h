#pragma once

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/Dispatcher.h"
#include "framework/events/Events.h"
#include "framework/extensions/VornExtensions.h"

namespace test {

// A runtime with tweens and a dispatcher; `raise` plays the level flow that sends the HUD's events.
class HudFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  HudFixture() {
    runtime.addSystem(&tweens);
    runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    raiser = runtime.createObject("LevelFlow")->addComponent<engine::Component>();
  }

  engine::GameObject* uiObject(const char* name, engine::Transform* parent = nullptr) {
    return runtime.createObject(name, parent, std::make_unique<engine::RectTransform>());
  }

  template <class T>
  void raise(Vorn::EventKey<T> key, T data = {}) {
    Vorn::Event<T> event(key, std::move(data));
    Vorn::VornExtensions::dispatchEvent(raiser, event);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

  engine::SceneRuntime runtime;
  engine::TweenEngine tweens;
  engine::Component* raiser = nullptr;
};

}  // namespace test
