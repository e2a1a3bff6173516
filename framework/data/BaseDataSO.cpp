/*
 * Holds the defaults, level arithmetic and serialization of the shared save fields; addLevels and
 * serialize keep level in the same range.
 */
#include "framework/data/BaseDataSO.h"

#include <algorithm>
#include <limits>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"

namespace Vorn {

void BaseDataSO::reset() {
  level = 1;
  version = 0;
  firstLaunchTime = 0;
  initialPlayTime = 0;
  disableAds = false;
  disableHaptic = false;
  sound = true;
  engine::Log::info("[BaseDataSO::reset]");
}

void BaseDataSO::addLevels(int delta) {
  // The sum is taken in 64 bits, so it cannot overflow before the clamp: level 1 with delta -3
  // gives -2, then 1.
  level = int(std::clamp<std::int64_t>(std::int64_t(level) + delta, 1, std::numeric_limits<int>::max()));
}

void BaseDataSO::serialize(engine::Archive& ar) {
  ar("level", level, 1, std::numeric_limits<int>::max());
  ar("version", version);
  ar("firstLaunchTime", firstLaunchTime);
  ar("initialPlayTime", initialPlayTime);
  ar("disableAds", disableAds);
  ar("disableHaptic", disableHaptic);
  ar("sound", sound);
}

}  // namespace Vorn
