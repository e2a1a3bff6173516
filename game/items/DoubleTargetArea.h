/*
 * Extends the drill's marker so that its two fork-end markers appear and vanish with it. Their
 * positions are not set here: DoubleDrillItemController moves them through the accessors.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "game/items/TargetArea.h"

namespace VornCore {

// The double drill's marker, with two small markers where the forks end.
class DoubleTargetArea : public TargetArea<float> {
 public:
  void initialize(float value) override {
    TargetArea<float>::initialize(value);
    _size = value;
  }
  void show() override {
    TargetArea<float>::show();
    setLittleAreasActive(true);
  }
  void hide() override {
    TargetArea<float>::hide();
    setLittleAreasActive(false);
  }
  // Null when no transform is assigned, so callers test it before use.
  engine::Transform* leftLittleArea() const { return _leftLittleArea.get(); }
  engine::Transform* rightLittleArea() const { return _rightLittleArea.get(); }

  void serialize(engine::Archive& ar) override {
    TargetArea<float>::serialize(ar);
    ar("_leftLittleArea", _leftLittleArea);
    ar("_rightLittleArea", _rightLittleArea);
  }

 private:
  // Each marker is tested by itself, so one may be unassigned and the other still switches.
  void setLittleAreasActive(bool active) {
    for (engine::Transform* area : {_leftLittleArea.get(), _rightLittleArea.get()})
      if (area) area->gameObject().setActive(active);
  }

  engine::Ref<engine::Transform> _leftLittleArea;
  engine::Ref<engine::Transform> _rightLittleArea;
  float _size = 0.f;
};

}  // namespace VornCore
