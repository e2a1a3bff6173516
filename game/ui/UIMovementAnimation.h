#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/ui/UIBaseAnimation.h"

namespace engine {
class Canvas;
}

namespace VornCore {

// Bobs the element up and down around where it started, by `_displacement` canvas units, with a
// period of 2π / `_speed` seconds of game time.
class UIMovementAnimation : public UIBaseAnimation {
 public:
  void serialize(engine::Archive& ar) override;

 protected:
  void initialize() override;
  void update() override;

 private:
  float _displacement = 10.f;
  float _speed = 2.f;
  engine::Vector3 _origin;
  engine::Ref<engine::Transform> _cached;
  engine::Ref<engine::Canvas> _parentCanvas;
};

}  // namespace VornCore
