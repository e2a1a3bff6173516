#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "framework/data/BaseScriptableObject.h"

// Where a multiplier gate places the balls it makes.
enum class BallSpawnAnimationType { Default = 0, DistributedRNG = 1 };

namespace VornCore {

// The game's tuning values.
class ConfigSO : public Vorn::BaseScriptableObject {
 public:
  float cameraMovementDuration = 1.f;
  float cameraMovementDelay = 2.f;
  // The tween ease by its name, until the tween engine gives eases a type of their own.
  std::string cameraMovementAnimation = "OutSine";
  engine::Vector2 ballVelocityThreshold{1.f, 1.f};
  int destroyBallBatchCount = 20;
  bool addForceDuplicatedBalls = false;
  float addForceFactor = 0.5f;
  BallSpawnAnimationType spawnAnimationType = BallSpawnAnimationType::Default;
  float slotScaleDuration = 0.4f;
  float slotSwitchDuration = 0.33f;
  float gameFailedDecisionDelay = 4.f;
  float maxLevelCompleteDelay = 2.f;
  float levelCompleteCoinReward = 10.f;
  int skipLevelCount = 10;
  float minRequiredTimeToShoot = 1.f;
  float shakeBallForce = 2.f;
  float shakeButtonCooldown = 2.f;
  float showVideoTutorialDelay = 1.5f;
  int showTutorialUntilLevel = 3;
  int minimumShakeButtonLevel = 5;
  int switchButtonHintLevel = 12;

  void serialize(engine::Archive& ar) override;
};

}  // namespace VornCore
