#pragma once

#include "engine/scene/GameObject.h"
#include "game/draw/BaseDrawModule.h"

namespace VornCore {

// The grenade's arc dots. The grenade previews with its marker alone, so nothing draws them in play.
class GrenadeDrawModule : public BaseDrawModule {
 public:
  GrenadeDrawModule() : BaseDrawModule(110, 0.35f) { _type = ItemTypes::Grenade; }
  bool draw(std::span<const engine::Vector3> path) { return place(_objects, path, {}, _scaleFactor); }
  void show() override {
    for (const auto& piece : _objects)
      if (piece) piece->gameObject().setActive(true);
  }
  void hide() override { stop(); }

 protected:
  std::string_view moduleName() const override { return "GrenadeDrawModule"; }
};

}  // namespace VornCore
