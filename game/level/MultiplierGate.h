#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/data/ConfigSO.h"
#include "game/level/GateType.h"
#include "game/level/IMultiplierGate.h"
#include "game/level/OpType.h"
#include "game/terrain/AwakeRectClipper.h"

namespace VornCore {

class Ball;
class BallManager;

// A labelled bar that processes every ball passing its trigger once: a multiplying gate (X3) adds
// copies of the ball, a subtracting gate (-4) swallows balls and disappears when it has counted
// down. It may slide back and forth along its own x axis.
class MultiplierGate : public engine::Component, public IMultiplierGate {
 public:
  void initialize();
  void buildGate();
  void updateUI(int value);
  void adjustPosition();
  void requestExecuteOp(IBall& ball) override;
  // The parameter is not used; kept so every caller reads the same.
  void destroy(bool immmediate);
  void startMovement();

  void hideLabel();
  void enableColliders();
  void disableColliders();
  int value() const { return _value; }
  OpType opType() const { return _opType; }
  bool isDestroyed() const { return _isDestroyed; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update() override;

 private:
  void executeOp(int value, IBall& ball);
  void multiplyOp(int value, IBall& ball);
  void subtractionOp(IBall& ball);
  // Copies are made from what the entering ball was at entry: its gates and its velocity.
  engine::Routine C_Multiply(int count, engine::Vector3 spawnPoint, std::vector<engine::Ref<MultiplierGate>> gates,
                             engine::Vector2 velocity);
  void setPosition(Ball& copy, engine::Vector3 spawnPoint, engine::Vector2 ancestorVelocity);
  engine::Routine C_Movement();
  void stopSliding();
  void onLevelCompleted(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);

  engine::Ref<ConfigSO> _configSO;
  int _value = 2;
  float _width = 1.5f;
  GateType _gateType = GateType::None;
  OpType _opType = OpType::Multiply;
  bool _isMovable = false;
  float _speed = 1.f;
  float _distance = 1.f;
  float _startDelay = 0.f;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::GameObject> _uiPosition;
  engine::Ref<AwakeRectClipper> _rectClipper;
  engine::Ref<engine::Collider2D> _gate;
  engine::Ref<engine::Collider2D> _left;
  engine::Ref<engine::Collider2D> _right;

  engine::Ref<BallManager> _ballManager;
  std::vector<engine::Ref<engine::Collider>> _colliders;
  bool _isDestroyed = false;
  engine::RoutineHandle _movementCoroutine;
  engine::RoutineHandle _multiplyCoroutine;
  engine::Tween _slideTween;
  engine::Vector3 _localMidTarget, _localRightTarget, _localLeftTarget;
  float _duration = 0.f;
  bool _isMoving = false;
  bool _isActivated = false;
  bool _disableMultiplyOperations = false;
};

}  // namespace VornCore
