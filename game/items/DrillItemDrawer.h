#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/items/BaseDrawer.h"

namespace VornCore {

class SimpleDrillDrawModule;

// The simple drill's preview: the model point, then a dot every step length toward the marker
// (the point landing on the marker is not drawn), the dots at depth _zPositionOffset.
class DrillItemDrawer : public BaseDrawer {
 public:
  void initialize(IClipArea& clipArea, engine::Transform& targetPoint, engine::Transform* itemModel);
  void deactivate() override;

  engine::Vector3 targetPoint() const { return _targetPoint ? _targetPoint->position() : engine::Vector3{}; }
  float currentDistance() const { return _currentDistance; }
  const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }

  void serialize(engine::Archive& ar) override;

 protected:
  using BaseDrawer::initialize;
  void onDrawLogic() override;

 private:
  float _zPositionOffset = -0.14f;
  float _currentDistance = 0.f;
  engine::Ref<SimpleDrillDrawModule> _module;
  engine::Ref<engine::Transform> _targetPoint;
  engine::Ref<engine::Transform> _itemModel;
  engine::Vector3 _direction;
  std::vector<engine::Vector3> _pathPoints;
};

}  // namespace VornCore
