/*
 * Hands out the session's coins once, restores the run's flags and archives every field, including
 * the attempt count that reset leaves alone.
 */
#include "game/data/GameStateSO.h"

#include "engine/serial/Archive.h"

float GameStateSO::consumeReceivedCoin() {
  // Read before clearing, so coins pay out once: with 25 stored, the first call returns 25 and the
  // next 0.
  float coins = receivedCoinInSession;
  receivedCoinInSession = 0.f;
  return coins;
}

void GameStateSO::reset() {
  receivedCoinInSession = 0.f;
  state = State::InGame;
  isSlotPowerUpUsed = false;
  isRevivedWithAds = false;
  isOverCancelUIWidget = false;
  touchStartOverUIWidget = false;
}

void GameStateSO::serialize(engine::Archive& ar) {
  ar("receivedCoinInSession", receivedCoinInSession);
  ar("state", state);
  ar("isSlotPowerUpUsed", isSlotPowerUpUsed);
  ar("attempt", attempt);
  ar("isRevivedWithAds", isRevivedWithAds);
  ar("isOverCancelUIWidget", isOverCancelUIWidget);
  ar("touchStartOverUIWidget", touchStartOverUIWidget);
}
