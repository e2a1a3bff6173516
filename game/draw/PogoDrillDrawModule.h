#pragma once

#include "game/draw/BaseDrawModule.h"

namespace VornCore {

// The pogo drill's dots along its reflected path, one facing per dot.
class PogoDrillDrawModule : public BaseDrawModule {
 public:
  PogoDrillDrawModule() : BaseDrawModule(200, 0.5f) { _type = ItemTypes::PogoDrill; }
  bool draw(std::span<const engine::Vector3> path, std::span<const engine::Vector3> directions) { return place(_objects, path, directions, _scaleFactor); }

 protected:
  std::string_view moduleName() const override { return "PogoDrillDrawModule"; }
};

}  // namespace VornCore
