#pragma once

#include "engine/core/Ref.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/ContactReceiver3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/items/BaseDrawer.h"
#include "game/items/BaseItem.h"
#include "game/items/DrillFlight.h"
#include "game/items/DrillItemController.h"
#include "game/items/TargetArea.h"

class AwakeCircleClipper;

namespace VornCore {

// The simple drill: aimed with a marker, it flies straight to it carving a tunnel, blows a hole
// of radius 1 there and is gone. Through the top border it leaves at once, without a hole.
// The double drill is the same flight with forks at its end.
class DrillItem : public BaseItem, public engine::ContactReceiver3D {
 public:
  void initialize(IClipArea& clipArea, ItemDelegate* delegate) override;
  void select() override;
  void unselect() override;
  void use() override;
  void cancel() override;
  void updateFromController() override;

  float speed() const { return _speed; }
  int edgeLayerMask() const { return _edgeLayerMask; }
  bool isMovementActive() const { return _flight.active(); }
  engine::Vector3 targetPoint() const { return _flight.target(); }
  TargetArea<float>* targetArea() const { return _targetArea.get(); }

  // Edge exit: the top border ends a flying drill without a hole.
  void onTriggerEnter(engine::Collider& other) override;

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onDisable() override;
  void fixedUpdate() override;

  // The marker is initialised; now the controller and the drawer.
  virtual void initializeParts(IClipArea& clipArea);
  // The flight arrived: the hole, then the end.
  virtual void onArrived();
  // Reported to the platform, hidden, the marker deleted; only the first time.
  void finish();

  float _speed = 10.f;
  float _targetAreaSize = 1.f;
  engine::Ref<engine::BoxCollider> _sizeCollider;
  int _edgeLayerMask = 0;
  engine::Ref<engine::Template> _targetAreaPrefab;
  engine::Ref<DrillItemController> _controller;
  engine::Ref<BaseDrawer> _drawer;
  engine::Ref<AwakeCircleClipper> _blowUpClipper;
  engine::Ref<engine::Transform> _itemModel;
  engine::Ref<engine::ParticleSystem> _diggingVFX;
  engine::Ref<TargetArea<float>> _targetArea;
  DrillFlight _flight;
  bool _finished = false;
};

// True when `other` is a top border on one of the layers of `edgeLayerMask`.
bool isTopBorder(const engine::Collider& other, int edgeLayerMask);

}  // namespace VornCore
