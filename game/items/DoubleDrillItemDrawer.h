/*
 * Holds the state of the double drill's preview: the transforms it runs between, the draw module,
 * and the points and directions of the last drawing. The lists are rebuilt by each onDrawLogic()
 * that finds both module and marker, so the accessors show the latest such pass.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/items/BaseDrawer.h"

namespace VornCore {

class DoubleDrillDrawModule;

// The double drill's preview: the main path as the simple drill's, then both forks from the
// marker, one dot each per step; all of it within the module's pool.
class DoubleDrillItemDrawer : public BaseDrawer {
 public:
  void initialize(IClipArea& clipArea, engine::Transform& targetPoint, engine::Transform* leftChildPoint,
                  engine::Transform* rightChildPoint, engine::Transform* itemModel);
  void deactivate() override;

  engine::Vector3 targetPoint() const { return _targetPoint ? _targetPoint->position() : engine::Vector3{}; }
  // Counts whole steps only, so it leaves out the last stretch before each end.
  float currentDistance() const { return _currentDistance; }
  const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }
  const std::vector<engine::Vector3>& directions() const { return _directions; }

  void serialize(engine::Archive& ar) override;

 protected:
  using BaseDrawer::initialize;
  void onDrawLogic() override;

 private:
  void childItemsDrawLogic(float stepDistance, std::size_t pool);
  // Both lists grow only here, which keeps entry i of one matched to entry i of the other.
  void add(engine::Vector3 point, engine::Vector3 direction) {
    _pathPoints.push_back(point);
    _directions.push_back(direction);
  }

  // Depth of the stepped dots; the model point and the fork starts keep their own z.
  float _zPositionOffset = -0.14f;
  float _currentDistance = 0.f;
  engine::Ref<DoubleDrillDrawModule> _module;
  engine::Ref<engine::Transform> _targetPoint;
  engine::Ref<engine::Transform> _leftChildPoint;
  engine::Ref<engine::Transform> _rightChildPoint;
  engine::Ref<engine::Transform> _itemModel;
  engine::Vector3 _direction;
  std::vector<engine::Vector3> _pathPoints;
  std::vector<engine::Vector3> _directions;
};

}  // namespace VornCore
