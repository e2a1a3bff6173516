#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/InputWorld.h"

namespace test {

// The world for tests that cast the pointer's ray into the scene: a 100 x 200 screen (the size
// before it is back afterwards), 3D physics, and a main camera ten units back looking along +z.
// Each test sets the camera's lens, and moves it, as it needs.
class PointerWorld : public InputWorld {
 public:
  static constexpr engine::ScreenSize kScreen{100, 200};

  PointerWorld() : InputWorld(float(kScreen.height)) {
    engine::Screen::setSize(kScreen);
    engine::GameObject* object = runtime.createObject("Camera");
    object->setTag("MainCamera");
    object->transform().setPosition({0.f, 0.f, -10.f});
    camera = object->addComponent<engine::Camera>();
  }
  ~PointerWorld() { engine::Screen::setSize(_saved); }

  // Screen coordinates grow upward, window ones downward.
  void pointAt(engine::Vector2 screen) {
    input.queue(engine::InputEvent::mouseMove({screen.x, float(kScreen.height) - screen.y}));
    input.beginFrame();
  }

  engine::Physics3D physics{runtime};
  engine::Camera* camera = nullptr;

 private:
  engine::ScreenSize _saved = engine::Screen::size();
};

}  // namespace test
