#pragma once

#include <vector>

#include "game/draw/DirectionalDrawModule.h"
#include "game/items/ArcItemDrawer.h"

namespace VornCore {

// The directional drill's preview: the arc (not drawn) and a dot every child step along the
// child drill's run from the marker.
class DirectionalDrillItemDrawer : public ArcItemDrawer {
 public:
  void initialize(IClipArea& clipArea, engine::Transform* startPoint, engine::Transform& targetPoint, float distance,
                  engine::Vector3 childDirection) {
    _childMovementDistance = distance;
    _childDirection = childDirection;
    ArcItemDrawer::initialize(clipArea, startPoint, targetPoint);
  }
  void deactivate() override;
  const std::vector<engine::Vector3>& childPathPoints() const { return _childPathPoints; }

  // n = distance / step rounded half to even; point i - 1 = start + direction * step * i.
  static std::vector<engine::Vector3> calculateChildPathPoints(engine::Vector3 start, engine::Vector3 direction,
                                                               float distance, float step);

 protected:
  using ArcItemDrawer::initialize;
  void onDrawLogic() override;
  void takeModule() override;

 private:
  engine::Ref<DirectionalDrawModule> _module;
  float _childMovementDistance = 0.f;
  engine::Vector3 _childDirection;
  std::vector<engine::Vector3> _childPathPoints;
};

}  // namespace VornCore
