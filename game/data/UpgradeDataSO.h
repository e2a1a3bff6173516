/*
 * Keeps a purchase count and a timer for each of three upgrades and derives levels and prices from
 * them. A count is the current level, one more is the target level, and count and timer together
 * give the price of the next purchase. The increase methods take no money, so a caller reads the
 * price before raising the count, which moves it on to the next step.
 */
#pragma once

#include "framework/data/BaseScriptableObject.h"

namespace VornCore {

// Three purchasable upgrades; kept for a feature this game does not use.
class UpgradeDataSO : public Vorn::BaseScriptableObject {
 public:
  int totalUpgrade1Count = 0;
  int totalUpgrade2Count = 0;
  int totalUpgrade3Count = 0;
  // A timer enters only the price: a first purchase costs 10 at timer 4 and 12 at timer 5.
  int upgrade1Timer = 4;
  int upgrade2Timer = 4;
  int upgrade3Timer = 4;

  void increaseUpgrade1Count() { ++totalUpgrade1Count; }
  void increaseUpgrade2Count() { ++totalUpgrade2Count; }
  void increaseUpgrade3Count() { ++totalUpgrade3Count; }
  int upgrade1Level() const { return totalUpgrade1Count; }
  int upgrade2level() const { return totalUpgrade2Count; }
  int upgrade3Level() const { return totalUpgrade3Count; }
  int targetUpgrade1Level() const { return totalUpgrade1Count + 1; }
  int targetUpgrade2Level() const { return totalUpgrade2Count + 1; }
  int targetUpgrade3Level() const { return totalUpgrade3Count + 1; }
  float requiredMoneyForUpgrade1BuyOperation() const { return price(totalUpgrade1Count, upgrade1Timer); }
  float requiredMoneyForUpgrade2BuyOperation() const { return price(totalUpgrade2Count, upgrade2Timer); }
  float requiredMoneyForUpgrade3BuyOperation() const { return price(totalUpgrade3Count, upgrade3Timer); }

  // Zeroes the counts; the timers stay.
  void reset() override;
  void serialize(engine::Archive& ar) override;

 private:
  static float price(int count, int timer);
};

}  // namespace VornCore
