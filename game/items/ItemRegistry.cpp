#include "game/items/ItemRegistry.h"

#include "engine/serial/TypeRegistry.h"
#include "game/items/DrillItem.h"
#include "game/items/DrillItemController.h"
#include "game/items/DrillItemDrawer.h"
#include "game/items/DrillTargetArea.h"
#include "game/items/ItemBox.h"
#include "game/items/ItemPlatform.h"
#include "game/items/ItemSlot.h"
#include "game/items/Platform.h"

void registerItemTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::ItemPlatform>("VornCore.ItemPlatform");
  registry.add<VornCore::ItemSlot>("VornCore.ItemSlot");
  registry.add<VornCore::ItemBox>("VornCore.ItemBox");
  registry.add<VornCore::Platform>("VornCore.Platform");
  registry.add<VornCore::DrillItem>("VornCore.DrillItem");
  registry.add<VornCore::DrillItemController>("VornCore.DrillItemController");
  registry.add<VornCore::DrillItemDrawer>("VornCore.DrillItemDrawer");
  registry.add<VornCore::DrillTargetArea>("VornCore.DrillTargetArea");
}
