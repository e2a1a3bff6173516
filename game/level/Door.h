#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/level/DoorDelegate.h"
#include "game/level/DoorState.h"

namespace VornCore {

class IBall;

// The door at the bottom of a level part, held shut by a chained padlock. Every ball that hits it
// takes one health point away, once per ball, and is removed; at 0 the door breaks, once. When
// the part's transition begins the chain breaks and the padlock bursts into fragments.
class Door : public engine::Component {
 public:
  void initialize(DoorDelegate* delegate, int health);
  void updateUI();
  void increaseDoorHealth(int value);
  void decreaseDoorHealth(int value);
  void destroyed();
  void hideLabel();
  void damage(IBall& ball);
  void brokeChains();
  void explosion();
  void debugBrokeChain() { brokeChains(); }

  int health() const { return _health; }
  DoorState state() const { return _state; }
  const std::vector<int>& alreadyHitBalls() const { return _alreadyHitBalls; }
  const std::vector<engine::Ref<engine::Rigidbody>>& padlockFragments() const { return _padlockFragments; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update() override;

 private:
  void onCollisionEnter2D(engine::Object* sender, Vorn::Event<const engine::Collision2D*>& e);
  void onTransitionOn(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);
  void onTransitionOff(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);
  engine::Routine C_UpdateUI();
  void stopLabelRefresh();
  void placeLabel();
  // Deactivates the fragments and removes the cracked padlock, which left the part at the break.
  void removeFragments();

  engine::Ref<engine::Text> _countText3D;
  engine::Ref<engine::HingeJoint2D> _brokeChainJoint;
  engine::Ref<engine::GameObject> _lockEntity;
  engine::Ref<engine::GameObject> _lockEntityCracked;
  std::vector<engine::Ref<engine::Rigidbody>> _padlockFragments;
  engine::Ref<engine::GameObject> _explosionLocation;
  float _explosionForce = 10.f;
  float _upwardsModifier = 1.f;
  float _explosionRadius = 3.f;
  float _destroyDelay = 2.f;

  engine::Ref<DoorDelegate> _delegate;
  DoorState _state = DoorState::Closed;
  int _health = 0;
  std::vector<int> _alreadyHitBalls;
  engine::RoutineHandle _updateCoroutine;
  engine::Tween _delayTween;
};

}  // namespace VornCore
