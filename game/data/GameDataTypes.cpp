/*
 * Fills the type registry with the classes that content files can name, pairing each C++ type with
 * a fixed string. A class missing from this list cannot be found by name through the registry.
 */
#include "game/data/GameDataTypes.h"

#include "game/data/BallColorPatternSO.h"
#include "game/data/ConfigSO.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/data/GameStateSO.h"
#include "game/data/InventoryManager.h"
#include "game/data/InventorySO.h"
#include "game/data/ItemSO.h"
#include "game/data/LevelSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/data/VideoTutorialDataSO.h"

void registerGameDataTypes(engine::TypeRegistry& registry) {
  registry.add<DataSO>("DataSO");
  registry.add<GameStateSO>("GameStateSO");
  // The strings are written out by hand, with a dot for the namespace, so renaming a C++ class
  // does not change the name that existing content uses.
  registry.add<VornCore::ConfigSO>("VornCore.ConfigSO");
  registry.add<VornCore::LevelSO>("VornCore.LevelSO");
  registry.add<VornCore::ItemSO>("VornCore.ItemSO");
  registry.add<VornCore::InventorySO>("VornCore.InventorySO");
  registry.add<VornCore::VideoTutorialDataSO>("VornCore.VideoTutorialDataSO");
  registry.add<VornCore::UpgradeDataSO>("VornCore.UpgradeDataSO");
  registry.add<VornCore::BallColorPatternSO>("VornCore.BallColorPatternSO");
  registry.add<Database>("Database");
  registry.add<VornCore::InventoryManager>("VornCore.InventoryManager");
}
