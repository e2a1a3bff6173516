#pragma once

#include "game/draw/BaseDrawModule.h"

namespace VornCore {

// The directional drill's preview: a pool for the arc (made, never shown) and one for the child
// drill's straight run from the marker.
class DirectionalDrawModule : public BaseDrawModule {
 public:
  DirectionalDrawModule() : BaseDrawModule(110, 0.35f) { _type = ItemTypes::DirectionalDrill; }

  // The child run's dots facing `direction`; the arc is not drawn.
  bool draw(std::span<const engine::Vector3> trajectory, std::span<const engine::Vector3> pathPoints,
            engine::Vector3 direction);
  void stop() override;

  int childPathCount() const { return _childPathCount; }
  float childScaleFactor() const { return _childScaleFactor; }
  float childStepDistance() const { return _childStepDistance; }
  const std::vector<engine::Ref<engine::Transform>>& childPathPoints() const { return _childPathPoints; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onGenerateObjects() override;
  std::string_view moduleName() const override { return "DirectionalDrawModule"; }

 private:
  int _childPathCount = 110;
  float _childScaleFactor = 0.35f;
  float _childStepDistance = 1.f;
  engine::Ref<engine::Template> _pathPointPrefab;
  std::vector<engine::Ref<engine::Transform>> _childPathPoints;
};

}  // namespace VornCore
