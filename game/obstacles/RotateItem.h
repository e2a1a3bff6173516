#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace VornCore {

// Spins its own object about one local axis, for decoration such as the saw blade.
class RotateItem : public engine::Component {
 public:
  enum class Axis { Up = 0, Forward = 1, Right = 2 };

  void activate() { _isActive = true; }
  void deactivate() { _isActive = false; }
  void setSpeed(float speed) { _angularSpeed = speed; }
  float angularSpeed() const { return _angularSpeed; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override { _cachedTransform = &transform(); }
  void onEnable() override;
  void update() override;

 private:
  Axis _axis = Axis::Forward;
  float _angularSpeed = 90.f;
  bool _isActive = true;
  engine::Ref<engine::Transform> _cachedTransform;
  engine::Vector3 _axs{0.f, 0.f, 1.f};
};

}  // namespace VornCore
