/*
 * Builds the preview of the child drill's run and sends it to the draw module together with the
 * arc points. Each draw recomputes the dots from the marker's current position, so they follow the
 * aim. The run's distance and direction come from initialize, and the dot spacing and the pool
 * size from the module.
 */
#include "game/items/DirectionalDrillItemDrawer.h"

#include <algorithm>
#include <cmath>

#include "game/draw/DrawPathService.h"

namespace VornCore {

void DirectionalDrillItemDrawer::deactivate() {
  ArcItemDrawer::deactivate();
  if (DirectionalDrawModule* module = _module.get()) module->stop();
}

void DirectionalDrillItemDrawer::takeModule() {
  DrawPathService* service = DrawPathService::instance();
  _module = service ? service->bringModule<DirectionalDrawModule>() : nullptr;
}

std::vector<engine::Vector3> DirectionalDrillItemDrawer::calculateChildPathPoints(engine::Vector3 start,
                                                                                  engine::Vector3 direction,
                                                                                  float distance, float step) {
  std::vector<engine::Vector3> result;
  // Keeps the division below from meeting a zero step.
  if (step <= 0.f) return result;
  int n = int(std::nearbyint(distance / step));
  // Starts at 1, so the start point itself gets no dot. A distance of 10 with step 3 gives 3
  // points, at 3, 6 and 9; with step 4 the quotient 2.5 rounds to 2, at 4 and 8.
  for (int i = 1; i <= n; ++i) result.push_back(start + direction * (step * float(i)));
  return result;
}

void DirectionalDrillItemDrawer::onDrawLogic() {
  calculatePathPoints();
  DirectionalDrawModule* module = _module.get();
  engine::Transform* marker = _targetPoint.get();
  if (!module || !marker) return;
  _childPathPoints =
      calculateChildPathPoints(marker->position(), _childDirection, _childMovementDistance, module->childStepDistance());
  // A run longer than the pool shows as far as the pool reaches.
  if (_childPathPoints.size() > std::size_t(std::max(module->childPathCount(), 0)))
    _childPathPoints.resize(std::size_t(std::max(module->childPathCount(), 0)));
  module->draw(_pathPoints, _childPathPoints, _childDirection);
}

}  // namespace VornCore
