#pragma once

#include "game/draw/ArcDrawModule.h"
#include "game/draw/DrawPathService.h"
#include "game/items/ArcItemDrawer.h"
#include "game/items/BallisticArc.h"

namespace VornCore {

// The grenade's arc. The throw always flies a height of 5 under a gravity of -9.81; the drawer's
// own height and gravity shape only the drawn points and the hops.
class GrenadeItemDrawer : public ArcItemDrawer {
 public:
  static constexpr float kThrowHeight = 5.f;
  static constexpr float kThrowGravity = -9.81f;

  void deactivate() override {
    ArcItemDrawer::deactivate();
    if (GrenadeDrawModule* module = _module.get()) module->stop();
  }

 protected:
  void calculatePathPoints() override {
    engine::Transform* marker = _targetPoint.get();
    if (!marker) return;
    engine::Vector3 start = startPosition();
    _motionData = BallisticArc::bringMotionData(start, marker->position(), kThrowHeight, kThrowGravity);
    ObliqueShotMotionData drawn = _motionData;
    drawn.gravity = _gravity;
    _pathPoints = BallisticArc::points(start, drawn, _resolution);
    _totalDistance = BallisticArc::totalDistance(_pathPoints);
  }
  void takeModule() override {
    DrawPathService* service = DrawPathService::instance();
    _module = service ? service->bringModule<GrenadeDrawModule>() : nullptr;
  }

  engine::Ref<GrenadeDrawModule> _module;
};

}  // namespace VornCore
