#pragma once

#include "engine/core/Ref.h"
#include "engine/physics3d/ForceMode.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/tween/Sequence.h"
#include "game/items/ArcItemDrawer.h"
#include "game/items/BaseItem.h"
#include "game/items/MarkerItemController.h"
#include "game/items/ObliqueShotMotionData.h"
#include "game/items/TargetArea.h"

class AwakeCircleClipper;

namespace VornCore {

// What the bomb, the grenade and the directional drill share: aimed with a marker the size of
// their circle, thrown from the launch point along the drawer's last arc, swelling on the way,
// advancing the arc clock by the physics step times _speed, landing where the arc ends.
class ThrownItem : public BaseItem {
 public:
  void initialize(IClipArea& clipArea, ItemDelegate* delegate) override;
  void select() override;
  void unselect() override;
  void use() override;
  void cancel() override;
  void updateFromController() override;

  float speed() const { return _speed; }
  bool isMovementActive() const { return _isMovementActive; }
  const ObliqueShotMotionData& motionData() const { return _motionData; }
  TargetArea<float>* targetArea() const { return _targetArea.get(); }
  AwakeCircleClipper* clipper() const { return _clipper.get(); }
  // The designer radius of the circle: the explosion radius.
  float radius() const;
  // Caps the body's spin (for tuning in a running scene; the tools without a body ignore it).
  void OnMaxAngularSpeed(float value);

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onDestroy() override;
  void fixedUpdate() override;

  // The arc clock passed its end.
  virtual void landed() = 0;
  // The spin of the throw, for the tools that have a body.
  virtual void spin() {}

  void updatePosition(float elapsedTime);
  // Swell to 1.5 and back to 1, each half over a quarter of the arc time.
  void throwScaleAnimation();
  // Sets the body's cap and adds the torque ((d x axis) x d) * _torqueStrength.
  void spinAbout(engine::Vector3 axis);

  float _speed = 10.f;
  float _torqueStrength = 10.f;
  engine::ForceMode _forceMode = engine::ForceMode::Force;
  float _maxAngularSpeed = 7.f;
  float _distanceOfPath = 0.f;
  engine::Ref<engine::Template> _targetAreaPrefab;
  engine::Ref<engine::Transform> _startPoint;
  engine::Ref<engine::Rigidbody> _rb;
  engine::Ref<MarkerItemController> _controller;
  engine::Ref<ArcItemDrawer> _drawer;
  engine::Ref<AwakeCircleClipper> _clipper;
  engine::Ref<TargetArea<float>> _targetArea;
  bool _isMovementActive = false;
  float _et = 0.f;
  ObliqueShotMotionData _motionData;
  engine::Vector3 _startPointPosition;
  engine::Vector3 _targetPosition;
  engine::Sequence _scaleSequence;
};

}  // namespace VornCore
