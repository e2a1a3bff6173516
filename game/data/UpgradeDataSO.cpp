/*
 * Resets, prices and serializes the state of three upgrades, with one formula serving all three.
 */
#include "game/data/UpgradeDataSO.h"

#include "engine/serial/Archive.h"

namespace VornCore {

void UpgradeDataSO::reset() {
  totalUpgrade1Count = 0;
  totalUpgrade2Count = 0;
  totalUpgrade3Count = 0;
}

// Grows roughly with the square of count: at timer 4, counts 0, 1 and 2 cost 10, 24 and 42.
float UpgradeDataSO::price(int count, int timer) { return float(2 * (count + 1) * (timer + count + 1)); }

void UpgradeDataSO::serialize(engine::Archive& ar) {
  ar("totalUpgrade1Count", totalUpgrade1Count);
  ar("totalUpgrade2Count", totalUpgrade2Count);
  ar("totalUpgrade3Count", totalUpgrade3Count);
  ar("upgrade1Timer", upgrade1Timer);
  ar("upgrade2Timer", upgrade2Timer);
  ar("upgrade3Timer", upgrade3Timer);
}

}  // namespace VornCore
