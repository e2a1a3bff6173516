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

  void reset() override;
  void serialize(engine::Archive& ar) override;
};

}  // namespace Vorn
