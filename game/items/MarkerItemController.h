#pragma once

#include "game/items/BaseItemController.h"
#include "game/items/TargetArea.h"

namespace VornCore {

// The controllers that aim by dragging a marker over the terrain. A drag across the whole screen
// width moves the marker by _speed units whatever the resolution; the marker stays within half the
// terrain's width to either side of the tool and between the tool and the terrain's height above.
class MarkerItemController : public BaseItemController {
 public:
  void initialize(BaseTargetArea& targetArea, float areaWidth, float areaHeight);
  void activate() override;
  // No caller in the game: only forgets the last touch position.
  void resetData() { _prevMousePosition = touchPosition(); }

  void serialize(engine::Archive& ar) override;

 protected:
  using BaseItemController::initialize;
  void cancel() override;
  void controlLogic() final;
  // After the marker moved and was clamped, before the touch position is remembered.
  virtual void onMarkerMoved() {}

  float _speed = 1.f;
  engine::Ref<BaseTargetArea> _targetArea;
  float _clipAreaWidth = 0.f;
  float _clipAreaHeight = 0.f;
  float _clipAreaHalfWidth = 0.f;
};

}  // namespace VornCore
