#pragma once

#include "engine/core/Vector3.h"
#include "game/items/DirectionalTargetArea.h"
#include "game/items/MarkerItemController.h"

namespace VornCore {

// The directional drill's aim: the marker drag, with the child target kept at the run's end.
class DirectionalDrillItemController : public MarkerItemController {
 public:
  void setChildRun(float distance, engine::Vector3 direction) {
    _distance = distance;
    _direction = direction;
  }

 protected:
  void onMarkerMoved() override {
    if (auto* marker = dynamic_cast<DirectionalTargetArea*>(_targetArea.get()))
      marker->setChildObjectPosition(_distance, _direction);
  }

 private:
  float _distance = 0.f;
  engine::Vector3 _direction;
};

}  // namespace VornCore
