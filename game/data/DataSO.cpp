#include "game/data/DataSO.h"

#include <limits>

#include "engine/serial/Archive.h"

void DataSO::reset() {
  BaseDataSO::reset();
  isBannerActive = false;
  debugIsInterstitialReady = true;
  tutorialIndex = 0;
}

// Own fields before the inherited ones: the save file lists them in this order.
void DataSO::serialize(engine::Archive& ar) {
  ar("isRated", isRated);
  ar("levelFreq", levelFreq);
  ar("isBannerActive", isBannerActive);
  ar("debugIsRewardedVideoAvailable", debugIsRewardedVideoAvailable);
  ar("debugIsInterstitialReady", debugIsInterstitialReady);
  ar("tutorialIndex", tutorialIndex, 0, std::numeric_limits<int>::max());
  BaseDataSO::serialize(ar);
}
