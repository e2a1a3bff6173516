#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics3d/ContactReceiver3D.h"
#include "engine/render/ParticleSystem.h"
#include "game/items/BaseItem.h"

namespace VornCore {

class PogoDrillItemController;
class PogoDrillItemDrawer;

// The pogo drill: aimed by turning, it digs at _speed along its previewed path, turning at each
// corner (where it carves once at rest before sweeping on), and is gone at the path's end or at
// the top border. A release with no path at all is a cancel.
class PogoDrillItem : public BaseItem, public engine::ContactReceiver3D {
 public:
  static constexpr float FLOAT_VERY_SMALL_VALUE = 0.001f;

  void initialize(IClipArea& clipArea, ItemDelegate* delegate) override;
  void select() override;
  void unselect() override;
  void use() override;
  void cancel() override;
  void updateFromController() override;

  float speed() const { return _speed; }
  int edgeLayerMask() const { return _edgeLayerMask; }
  bool isMovementActive() const { return _isMovementActive; }
  const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }

  void onTriggerEnter(engine::Collider& other) override;

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onDisable() override;
  void fixedUpdate() override;

 private:
  void startDigging();
  void digging();
  void stopDigging();
  void finish();

  float _speed = 10.f;
  int _edgeLayerMask = 0;
  engine::Ref<PogoDrillItemController> _controller;
  engine::Ref<PogoDrillItemDrawer> _drawer;
  engine::Ref<engine::ParticleSystem> _diggingVFX;
  engine::Vector3 _direction;
  engine::Vector3 _targetPoint;
  std::vector<engine::Vector3> _pathPoints;
  int _pathPointIndex = 0;
  bool _isMovementActive = false;
  float _distanceOfPath = 0.f;
  bool _finished = false;
};

}  // namespace VornCore
