#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/items/ClipShapes.h"
#include "game/items/IItem.h"
#include "game/items/ItemDelegate.h"
#include "game/items/ItemTypes.h"
#include "game/terrain/IClip.h"
#include "game/terrain/IClipArea.h"
#include "game/terrain/MovementPhase.h"

namespace VornCore {

// What every digging tool shares: its clip shapes, the platform it reports to, the run
// animation, the explosion effect and the ball push. A tool is created hidden by initialize, shown
// in a slot, selected, used (moves and digs), then destroyed (reported and hidden).
class BaseItem : public engine::Component, public IItem {
 public:
  static constexpr std::string_view RUN_ANIMATION = "Run";

  // Once, right after creation; a second call throws and keeps the first terrain and delegate.
  virtual void initialize(IClipArea& clipArea, ItemDelegate* delegate);

  // IItem
  void activate() override;
  void deactivate() override;
  void select() override;
  void unselect() override;
  void use() override;
  void cancel() override;
  void clip() final;
  void destroy(bool instantKill) final;
  void updateFromController() override {}
  engine::Vector3 originalScale() const final { return _originalScale; }
  engine::Vector3 slotOffset() const override { return _slotLocationOffset; }
  engine::Vector3 selectedSlotLocationOffset() const override { return _selectedSlotLocationOffset; }
  engine::Quaternion defaultRotation() const override { return engine::Quaternion::identity(); }
  engine::Transform& transform() const final { return Component::transform(); }
  bool isActive() const final { return _isActivated; }
  bool isSelected() const final { return _isSelected; }
  const std::string& name() const final { return Component::name(); }

  ItemTypes itemType() const { return _itemType; }
  bool isExecuted() const { return _isExecuted; }
  IClipArea* clipArea() const { return _clipArea.get(); }
  const std::vector<engine::Ref<IClip>>& autoClippers() const { return _clips.automatic(); }
  float explosionForce() const { return _explosionForce; }

  // The push a ball centred `distance` from the centre of an explosion of radius expRadius gets,
  // along the centre-to-ball direction. Negative (toward the centre) for a ball centred beyond
  // the rim whose collider still reaches in.
  static float pushFactor(float distance, float expRadius) { return 1.f - distance / expRadius; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onDestroy() override;

  void playExplosionEffect(float radius);
  void playExplosionEffect(engine::Vector3 position, float radius);
  void updatePreviousPosOfClips();
  void forceBuildVertices();
  void changeMovementPhase(MovementPhase phase);
  void giveForceToTargetItemsByDelay(float expRadius);
  void giveForceToTargetItems(float expRadius);
  void pushBallsAround(engine::Vector3 centre, float expRadius);
  void startAnimation();
  void stopAnimation();

  ItemTypes _itemType = ItemTypes::None;
  engine::Vector3 _slotLocationOffset;
  engine::Vector3 _selectedSlotLocationOffset;
  bool _isActivated = false;
  bool _isSelected = false;
  float _explosionForce = 2.5f;
  float _explosionImpactDelay = 0.05f;
  engine::Ref<IClipArea> _clipArea;
  ClipShapes _clips;
  bool _isExecuted = false;
  engine::Ref<ItemDelegate> _delegate;
  engine::Vector3 _originalScale = engine::Vector3::one();
  engine::Ref<engine::Animator> _animator;
  engine::Tween _explosionTween;
  engine::Tween _scaleTween;
};

}  // namespace VornCore
