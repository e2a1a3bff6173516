/*
 * Archives one level part; the full ItemSO type is included here because the header only declares
 * it.
 */
#include "game/data/LevelPartData.h"

#include "engine/serial/Archive.h"
#include "game/data/ItemSO.h"

namespace VornCore {

void LevelPartData::serialize(engine::Archive& ar) {
  ar("doorHealth", doorHealth);
  ar("minimumNumberOfBallsFactor", minimumNumberOfBallsFactor);
  ar("levelPartPrefab", levelPartPrefab);
  ar("itemsSO", itemsSO);
}

}  // namespace VornCore
