#pragma once

#include "engine/core/Vector2.h"
#include "game/items/BaseItemController.h"

namespace VornCore {

// The pogo drill's aim: a horizontal drag tilts the drill by _speed degrees per screen width,
// clockwise for a drag to the right, within rotationalRange of straight up.
class PogoDrillItemController : public BaseItemController {
 public:
  void initialize() override;
  void activate() override;
  // Straight up again, from the current touch.
  void resetData();
  float angle() const { return _angle; }

  void serialize(engine::Archive& ar) override;

  engine::Vector2 rotationalRange{-120.f, 120.f};

 protected:
  void cancel() override;
  void controlLogic() override;

 private:
  float _speed = 1.f;
  float _angle = 0.f;
};

}  // namespace VornCore
