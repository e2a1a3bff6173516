#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/items/BaseDrawer.h"

namespace VornCore {

class PogoDrillDrawModule;

// The pogo drill's path: a ray from the drill along its facing, mirrored about the vertical at
// the side borders, ending at the top border or at any other edge collider; the preview dots one
// step apart along it, at most the module's pool. A path that never ends (a level with no top)
// stops after kMaxLegs legs or kMaxLength units.
class PogoDrillItemDrawer : public BaseDrawer {
 public:
  static constexpr int kMaxLegs = 32;
  static constexpr float kMaxLength = 2000.f;
  static constexpr float kRayLength = 500.f;

  void initialize(IClipArea& clipArea) override;
  void activate() override;
  void deactivate() override;

  // The corners for the drill's current facing.
  void collectTargetPoints();
  const std::vector<engine::Vector3>& raycastHitPoints() const { return _raycastHitPoints; }
  engine::Vector3 direction() const { return _direction; }
  float currentDistance() const { return _currentDistance; }
  const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }
  void setEdgeLayerMask(int mask) { _edgeLayerMask = mask; }
  // A sphere marker at a path point, for debugging the path.
  static engine::GameObject* debugCreateSphere(engine::Vector3 point, float scaleFactor);

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override { _angleCalculaterQuaternion = engine::Quaternion::identity(); }
  void onDrawLogic() override;

 private:
  void recursiveRaycast(engine::Vector3 origin, engine::Vector3 direction, std::vector<engine::Vector3>& hits,
                        float travelled);

  engine::Ref<engine::Transform> _spawnPoint;
  float _currentDistance = 0.f;
  engine::Vector3 _direction;
  std::vector<engine::Vector3> _pathPoints;
  std::vector<engine::Vector3> _directions;
  engine::Ref<PogoDrillDrawModule> _module;
  engine::Quaternion _angleCalculaterQuaternion;
  std::vector<engine::Vector3> _raycastHitPoints;
  int _edgeLayerMask = 0;
};

}  // namespace VornCore
