/*
 * Wraps the money asset: each call first checks that one is assigned, then passes the change on,
 * and the asset requests the save. moneyChanged runs last, so listeners receive the balance after
 * the change.
 */
#include "game/data/InventoryManager.h"

#include <cmath>
#include <limits>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"

namespace VornCore {

bool InventoryManager::hasInventory(const char* caller) const {
  if (_inventorySO) return true;
  engine::Log::error(std::string("[InventoryManager::") + caller + "] no InventorySO is assigned");
  return false;
}

void InventoryManager::initialize() {
  if (hasInventory("initialize")) _inventorySO->initialize();
}

float InventoryManager::money() const { return hasInventory("money") ? _inventorySO->money : 0.f; }

bool InventoryManager::hasEnoughMoney(float requiredMoney) const {
  // Without an asset the answer is false, so nothing counts as affordable; an exact match is
  // enough.
  return hasInventory("hasEnoughMoney") && requiredMoney <= _inventorySO->money;
}

void InventoryManager::increase(float value) {
  if (!hasInventory("increase")) return;
  _inventorySO->increase(value);
  moneyChanged();
}

void InventoryManager::decrease(float value) {
  if (!hasInventory("decrease")) return;
  _inventorySO->decrease(value);
  // Raised even if the balance did not move, as when spending from zero.
  moneyChanged();
}

int InventoryManager::eventAmount(float money) {
  if (std::isnan(money)) return 0;
  // The bound is 2^31, which a float holds exactly while the largest int does not fit one.
  // Converting an out-of-range float to int is undefined, hence the checks before the cast; 250.9
  // gives 250.
  if (money >= 2147483648.f) return std::numeric_limits<int>::max();
  if (money <= -2147483648.f) return std::numeric_limits<int>::min();
  return static_cast<int>(money);
}

void InventoryManager::moneyChanged() {
  Vorn::Event<int> changed(Events::MONEY_CHANGED, eventAmount(_inventorySO->money));
  Vorn::VornExtensions::dispatchEvent(this, changed);
}

void InventoryManager::serialize(engine::Archive& ar) { ar("_inventorySO", _inventorySO); }

}  // namespace VornCore
