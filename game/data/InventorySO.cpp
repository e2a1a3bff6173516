/*
 * Changes the balance in memory and then requests a save, so the written value includes the
 * change.
 */
#include "game/data/InventorySO.h"

#include <algorithm>

#include "engine/serial/Archive.h"
#include "framework/database/EncryptedDatabase.h"

namespace VornCore {

void InventorySO::increase(float value) {
  money += value;
  Vorn::DB::EncryptedDatabase::SaveGame();
}

void InventorySO::decrease(float value) {
  // Overspending is clamped, not refused: 30 minus 50 leaves 0.
  money = std::max(money - value, 0.f);
  Vorn::DB::EncryptedDatabase::SaveGame();
}

void InventorySO::serialize(engine::Archive& ar) { ar("money", money); }

}  // namespace VornCore
