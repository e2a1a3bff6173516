#pragma once

#include "engine/core/Ref.h"
#include "framework/app/BaseSingleton.h"
#include "game/data/InventorySO.h"

namespace VornCore {

// The money wallet: the one place the player's money changes. Every change requests a save and
// raises "MONEY_CHANGED" with the new amount.
class InventoryManager : public Vorn::BaseSingleton<InventoryManager> {
 public:
  void initialize();
  float money() const;
  bool hasEnoughMoney(float requiredMoney) const;
  void increase(float value);
  // Never below zero.
  void decrease(float value);

  void setInventory(engine::Ref<InventorySO> inventory) { _inventorySO = inventory; }
  void serialize(engine::Archive& ar) override;

  // The event's amount: truncated toward zero, saturating at the int range (NaN gives 0).
  static int eventAmount(float money);

 private:
  // False, with an error logged under `caller`, when no asset is assigned.
  bool hasInventory(const char* caller) const;
  void moneyChanged();

  engine::Ref<InventorySO> _inventorySO;
};

}  // namespace VornCore
