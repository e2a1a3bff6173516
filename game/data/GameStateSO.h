#pragma once

#include "framework/data/BaseScriptableObject.h"

// The state of the current run; it outlives scene reloads because the asset does.
class GameStateSO : public Vorn::BaseScriptableObject {
 public:
  enum class State { InGame = 0, GameSuccess = 1, GameFailure = 2 };

  float receivedCoinInSession = 0.f;
  State state = State::InGame;
  bool isSlotPowerUpUsed = false;
  int attempt = 0;
  bool isRevivedWithAds = false;
  bool isOverCancelUIWidget = false;
  bool touchStartOverUIWidget = false;

  int increaseAttempt() { return ++attempt; }
  void resetAttempt() { attempt = 0; }
  float consumeReceivedCoin();
  void additionalSlotPowerUpUsed() { isSlotPowerUpUsed = true; }
  // Every field but attempt.
  void reset() override;
  void serialize(engine::Archive& ar) override;
};
