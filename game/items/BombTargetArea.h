#pragma once

#include "game/items/TargetArea.h"

namespace VornCore {

// The bomb's marker: a disc as wide as the explosion.
class BombTargetArea : public TargetArea<float> {
 public:
  void initialize(float value) override {
    TargetArea<float>::initialize(value);
    _size = value;
    if (engine::Transform* area = _area.get()) area->setLocalScale({value, value, value});
  }
  float size() const { return _size; }

 private:
  float _size = 0.f;
};

}  // namespace VornCore
