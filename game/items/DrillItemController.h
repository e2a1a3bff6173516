#pragma once

#include "game/items/MarkerItemController.h"

namespace VornCore {

// The simple drill's aim: the marker drag, with the drill model turned toward the marker.
class DrillItemController : public MarkerItemController {
 public:
  void initialize(BaseTargetArea& targetArea, engine::Transform* itemModel, float areaWidth, float areaHeight) {
    _itemModel = itemModel;
    MarkerItemController::initialize(targetArea, areaWidth, areaHeight);
  }

 protected:
  using MarkerItemController::initialize;
  void onMarkerMoved() override;

  engine::Ref<engine::Transform> _itemModel;
};

}  // namespace VornCore
