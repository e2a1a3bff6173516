#pragma once

#include "game/draw/BaseDrawModule.h"

namespace VornCore {

// The double drill's dots: the main path and both forks, one facing per dot.
class DoubleDrillDrawModule : public BaseDrawModule {
 public:
  DoubleDrillDrawModule() : BaseDrawModule(200, 0.5f) { _type = ItemTypes::DoubleDrill; }
  bool draw(std::span<const engine::Vector3> path, std::span<const engine::Vector3> directions) { return place(_objects, path, directions, _scaleFactor); }

 protected:
  std::string_view moduleName() const override { return "DoubleDrillDrawModule"; }
};

}  // namespace VornCore
