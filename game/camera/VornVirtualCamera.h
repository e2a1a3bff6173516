#pragma once

#include <map>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/camera/BaseVornVirtualCamera.h"
#include "game/camera/CamShakeData.h"
#include "game/camera/CameraType.h"
#include "game/camera/ShakeType.h"

namespace VornCore {

// The game's virtual camera: it shakes on request and holds still while the camera slides to
// the next level part. One shake at a time; a new request first kills the running one, which
// puts the camera back at its resting pose. The resting pose is read before the first frame
// and again whenever a part transition ends.
class VornVirtualCamera : public Vorn::BaseVornVirtualCamera<CameraType> {
 public:
  using ShakeType = ::ShakeType;
  using CamShakeData = ::CamShakeData;

  void shakeCamera(const CamShakeData& customShakeData);
  // Throws for a type without data.
  void shakeCamera(ShakeType type);
  void debugShakeCamera();
  void debugShakeCamera(ShakeType type);

  bool isLocked() const { return _isLocked; }
  bool isShaking() const { return _shakeTween.isActive(); }
  engine::Vector3 originalPosition() const { return _originalPosition; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override { takeRestingPose(); }

 private:
  void takeRestingPose();
  void restoreRestingPose();
  void killShake();
  void onShake(engine::Object* sender, Vorn::Event<const CamShakeData*>& e);
  void onShakeWithType(engine::Object* sender, Vorn::Event<ShakeType>& e);
  void onTransitionOn(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);
  void onTransitionOff(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);

  CamShakeData _defaultData;
  CamShakeData _lowShakeData;
  CamShakeData _midShakeData;
  CamShakeData _highShakeData;
  engine::Vector3 _originalPosition;
  engine::Quaternion _originalRotation;
  engine::Tween _shakeTween;
  engine::Ref<engine::Transform> _cachedTransform;
  bool _isLocked = false;
  std::map<ShakeType, CamShakeData> _shakeDict;
};

}  // namespace VornCore
