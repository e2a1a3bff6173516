#pragma once

#include <cstdint>

#include "framework/data/BaseScriptableObject.h"

namespace Vorn {

// The saved fields that every game of the framework shares.
class BaseDataSO : public BaseScriptableObject {
 public:
  int level = 1;
  int version = 0;
  std::int64_t firstLaunchTime = 0;
  std::int64_t initialPlayTime = 0;
  bool disableAds = false;
  bool disableHaptic = false;
  bool sound = true;

  // Moves level by delta, kept at 1 or more and saturating at the largest int, so neither a win
  // at the last number nor a step back past the first level leaves a level that cannot be played.
  void addLevels(int delta);

  void reset() override;
  // level reads only values of 1 or more: any other saved value is refused.
  void serialize(engine::Archive& ar) override;
};

}  // namespace Vorn
