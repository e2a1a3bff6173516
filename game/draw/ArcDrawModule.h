#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "game/draw/BaseDrawModule.h"

namespace VornCore {

// The arc dots of a thrown tool (bomb, grenade). Thrown tools preview with their marker alone, so
// nothing draws the dots in play.
template <ItemTypes Kind>
class ArcDrawModule : public BaseDrawModule {
  static_assert(Kind == ItemTypes::Bomb || Kind == ItemTypes::Grenade, "only thrown tools draw an arc of dots");

 public:
  ArcDrawModule() : BaseDrawModule(110, 0.35f) { _type = Kind; }
  bool draw(std::span<const engine::Vector3> path) { return place(_objects, path, {}, _scaleFactor); }
  void show() override {
    for (const auto& piece : _objects)
      if (piece) piece->gameObject().setActive(true);
  }
  void hide() override { stop(); }

 protected:
  std::string_view moduleName() const override {
    return Kind == ItemTypes::Bomb ? "BombDrawModule" : "GrenadeDrawModule";
  }
};

using BombDrawModule = ArcDrawModule<ItemTypes::Bomb>;
using GrenadeDrawModule = ArcDrawModule<ItemTypes::Grenade>;

}  // namespace VornCore
