#pragma once

#include "engine/core/Ref.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/ContactReceiver3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/items/ClipShapes.h"
#include "game/items/DrillFlight.h"

class AwakeCircleClipper;

namespace VornCore {

// The small straight drill the double drill forks into and the directional drill hands over to:
// it digs like the simple drill, blows a hole of radius 0.5 and shrinks away. The platform never
// sees it. Through the top border it shrinks while it keeps digging.
class DoubleDrillChildItem : public engine::Component, public engine::ContactReceiver3D {
 public:
  // At launch, by the owner, which has already placed and turned it.
  void initialize(IClipArea& clipArea, engine::Vector3 targetPoint, engine::Vector3 direction);
  void startDigging();
  // Nothing calls it; the same as startDigging for a child that has not started.
  void use() {
    if (!_isExecuted) startDigging();
  }
  virtual void updateFromController() {}
  // true: deleted now; false: shrinks to nothing in 0.5 s, then deleted. Only the first call counts.
  void destroy(bool instantKill);

  void updatePreviousPosOfClips() { _clips.updatePrevPositions(); }
  void forceBuildVertices() { _clips.forceBuildVertices(); }
  void changeMovementPhase(MovementPhase phase) { _clips.setMovementPhase(phase); }
  void clip() { _clips.clip(name()); }

  bool isExecuted() const { return _isExecuted; }
  bool isMovementActive() const { return _flight.active(); }
  engine::Vector3 targetPoint() const { return _flight.target(); }
  engine::Vector3 direction() const { return _direction; }

  void onTriggerEnter(engine::Collider& other) override;

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override { _clips.collect(gameObject()); }
  void onDisable() override;
  void onDestroy() override { _scaleTween.kill(); }
  void fixedUpdate() override;

 private:
  float _speed = 10.f;
  engine::Ref<engine::BoxCollider> _sizeCollider;
  int _edgeLayerMask = 0;
  engine::Ref<engine::ParticleSystem> _diggingVFX;
  engine::Ref<AwakeCircleClipper> _blowUpClipper;
  engine::Vector3 _targetPoint;
  engine::Vector3 _direction;
  engine::Ref<IClipArea> _clipArea;
  ClipShapes _clips;
  DrillFlight _flight;
  bool _isExecuted = false;
  bool _isDestroying = false;
  engine::Tween _scaleTween;
};

}  // namespace VornCore
