#pragma once

#include "framework/data/BaseDataSO.h"

// The game's saved progress.
class DataSO : public Vorn::BaseDataSO {
 public:
  bool isRated = false;
  int levelFreq = 0;
  bool isBannerActive = false;
  bool debugIsRewardedVideoAvailable = false;
  bool debugIsInterstitialReady = true;
  int tutorialIndex = 0;

  // The base reset, then this class's resettable fields; isRated, levelFreq and
  // debugIsRewardedVideoAvailable keep their values.
  void reset() override;
  // tutorialIndex reads only values of 0 or more.
  void serialize(engine::Archive& ar) override;
};
