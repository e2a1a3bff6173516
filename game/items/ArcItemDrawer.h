#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/items/BaseDrawer.h"
#include "game/items/ObliqueShotMotionData.h"

namespace VornCore {

// The thrown tools' drawer: every frame while aiming, the arc from the launch point to the marker
// and its motion data, which the throw then flies. The bomb and the grenade preview with their
// marker alone; the directional drill adds its child run.
class ArcItemDrawer : public BaseDrawer {
 public:
  void initialize(IClipArea& clipArea, engine::Transform* startPoint, engine::Transform& targetPoint);

  float maxHeight() const { return _maxHeight; }
  int resolution() const { return _resolution; }
  float gravity() const { return _gravity; }
  const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }
  float currentDistance() const { return _totalDistance; }
  const ObliqueShotMotionData& motionData() const { return _motionData; }

  void serialize(engine::Archive& ar) override;

 protected:
  using BaseDrawer::initialize;
  void onDrawLogic() override { calculatePathPoints(); }
  // The arc from the launch point to the marker with this drawer's height and gravity.
  virtual void calculatePathPoints();
  engine::Vector3 startPosition() const;
  // Takes the kind's module from the draw-path service.
  virtual void takeModule() {}

  engine::Ref<engine::Transform> _startPoint;
  engine::Ref<engine::Transform> _targetPoint;
  float _maxHeight = 5.f;
  int _resolution = 30;
  float _gravity = -9.81f;
  std::vector<engine::Vector3> _pathPoints;
  ObliqueShotMotionData _motionData;
  float _totalDistance = 0.f;
};

}  // namespace VornCore
