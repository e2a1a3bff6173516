/*
 * Binds the component classes of the item platform and its tools to fixed strings in the registry
 * it is given. It keeps no state and makes a single pass of add calls, grouped by tool.
 */
#include "game/items/ItemRegistry.h"

#include "engine/serial/TypeRegistry.h"
#include "game/items/BombItem.h"
#include "game/items/BombItemController.h"
#include "game/items/BombItemDrawer.h"
#include "game/items/BombTargetArea.h"
#include "game/items/DirectionalDrillItem.h"
#include "game/items/DirectionalDrillItemController.h"
#include "game/items/DirectionalDrillItemDrawer.h"
#include "game/items/DirectionalTargetArea.h"
#include "game/items/DoubleDrillChildItem.h"
#include "game/items/DoubleDrillItem.h"
#include "game/items/DoubleDrillItemController.h"
#include "game/items/DoubleDrillItemDrawer.h"
#include "game/items/DoubleTargetArea.h"
#include "game/items/DrillItem.h"
#include "game/items/DrillItemController.h"
#include "game/items/DrillItemDrawer.h"
#include "game/items/DrillTargetArea.h"
#include "game/items/GrenadeItem.h"
#include "game/items/GrenadeItemController.h"
#include "game/items/GrenadeItemDrawer.h"
#include "game/items/GrenadeTargetArea.h"
#include "game/items/ItemBox.h"
#include "game/items/ItemPlatform.h"
#include "game/items/ItemSlot.h"
#include "game/items/Platform.h"
#include "game/items/PogoDrillItem.h"
#include "game/items/PogoDrillItemController.h"
#include "game/items/PogoDrillItemDrawer.h"

// The class and its string are independent: a class can be renamed in code as long as the string
// stays as content files have it. A new tool component needs both its include and its own add
// line.
void registerItemTypes(engine::TypeRegistry& registry) {
  // ItemPlatform's serialize reads references to a slot, a chest and a stand, so those types are
  // registered beside it.
  registry.add<VornCore::ItemPlatform>("VornCore.ItemPlatform");
  registry.add<VornCore::ItemSlot>("VornCore.ItemSlot");
  registry.add<VornCore::ItemBox>("VornCore.ItemBox");
  registry.add<VornCore::Platform>("VornCore.Platform");
  // The plain drill shows the common set of four: item, controller, drawer and target area.
  registry.add<VornCore::DrillItem>("VornCore.DrillItem");
  registry.add<VornCore::DrillItemController>("VornCore.DrillItemController");
  registry.add<VornCore::DrillItemDrawer>("VornCore.DrillItemDrawer");
  registry.add<VornCore::DrillTargetArea>("VornCore.DrillTargetArea");
  // The double drill has a fifth entry, because its child item is a component type of its own.
  registry.add<VornCore::DoubleDrillItem>("VornCore.DoubleDrillItem");
  registry.add<VornCore::DoubleDrillItemController>("VornCore.DoubleDrillItemController");
  registry.add<VornCore::DoubleDrillItemDrawer>("VornCore.DoubleDrillItemDrawer");
  registry.add<VornCore::DoubleTargetArea>("VornCore.DoubleTargetArea");
  registry.add<VornCore::DoubleDrillChildItem>("VornCore.DoubleDrillChildItem");
  // The pogo drill has three entries, with no target area among them.
  registry.add<VornCore::PogoDrillItem>("VornCore.PogoDrillItem");
  registry.add<VornCore::PogoDrillItemController>("VornCore.PogoDrillItemController");
  registry.add<VornCore::PogoDrillItemDrawer>("VornCore.PogoDrillItemDrawer");
  registry.add<VornCore::BombItem>("VornCore.BombItem");
  registry.add<VornCore::BombItemController>("VornCore.BombItemController");
  registry.add<VornCore::BombItemDrawer>("VornCore.BombItemDrawer");
  registry.add<VornCore::BombTargetArea>("VornCore.BombTargetArea");
  registry.add<VornCore::GrenadeItem>("VornCore.GrenadeItem");
  registry.add<VornCore::GrenadeItemController>("VornCore.GrenadeItemController");
  registry.add<VornCore::GrenadeItemDrawer>("VornCore.GrenadeItemDrawer");
  registry.add<VornCore::GrenadeTargetArea>("VornCore.GrenadeTargetArea");
  // Marker strings do not repeat the tool's full name: DirectionalDrillItem goes with
  // DirectionalTargetArea, just as DoubleDrillItem goes with DoubleTargetArea.
  registry.add<VornCore::DirectionalDrillItem>("VornCore.DirectionalDrillItem");
  registry.add<VornCore::DirectionalDrillItemController>("VornCore.DirectionalDrillItemController");
  registry.add<VornCore::DirectionalDrillItemDrawer>("VornCore.DirectionalDrillItemDrawer");
  registry.add<VornCore::DirectionalTargetArea>("VornCore.DirectionalTargetArea");
}
