#pragma once

#include "engine/scene/GameObject.h"
#include "game/draw/BaseDrawModule.h"

namespace VornCore {

// The bomb's arc dots. The bomb previews with its marker alone, so nothing draws them in play.
class BombDrawModule : public BaseDrawModule {
 public:
  BombDrawModule() : BaseDrawModule(110, 0.35f) { _type = ItemTypes::Bomb; }
  bool draw(std::span<const engine::Vector3> path) { return place(_objects, path, {}, _scaleFactor); }
  void show() override {
    for (const auto& piece : _objects)
      if (piece) piece->gameObject().setActive(true);
  }
  void hide() override { stop(); }

 protected:
  std::string_view moduleName() const override { return "BombDrawModule"; }
};

}  // namespace VornCore
