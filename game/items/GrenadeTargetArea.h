#pragma once

#include <vector>

#include "engine/serial/Archive.h"
#include "game/items/BombTargetArea.h"

namespace VornCore {

// The grenade's marker: the bomb's disc, with the hop targets placed under it by designers
// (entry 0 is not a hop target).
class GrenadeTargetArea : public BombTargetArea {
 public:
  const std::vector<engine::Ref<engine::Transform>>& targetPoints() const { return _targetPoints; }

  void serialize(engine::Archive& ar) override {
    BombTargetArea::serialize(ar);
    ar("_targetPoints", _targetPoints);
  }

 private:
  std::vector<engine::Ref<engine::Transform>> _targetPoints;
};

}  // namespace VornCore
