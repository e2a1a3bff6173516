#pragma once

#include "game/draw/BaseDrawModule.h"

namespace VornCore {

// The simple drill's dots: one facing for the whole path.
class SimpleDrillDrawModule : public BaseDrawModule {
 public:
  SimpleDrillDrawModule() : BaseDrawModule(200, 0.5f) { _type = ItemTypes::SimpleDrill; }
  bool draw(std::span<const engine::Vector3> path, engine::Vector3 direction) { return place(_objects, path, std::span<const engine::Vector3>(&direction, 1), _scaleFactor); }

 protected:
  std::string_view moduleName() const override { return "SimpleDrillDrawModule"; }
};

}  // namespace VornCore
