/*
 * Registers eleven component and data types with a type registry, each under a fixed string. Types
 * in a namespace use a dotted name, as in VornCore.DebugUI. The function only adds entries, so it
 * belongs before the loading of content that names these types.
 */
#include "game/debug/DebugTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/debug/CPIHand.h"
#include "game/debug/ControlPanelController.h"
#include "game/debug/DebugUI.h"
#include "game/debug/EditorShortcutMarkers.h"
#include "game/debug/GameStateUI.h"
#include "game/debug/MaterialDebugger.h"
#include "game/debug/MouseDragOrbit.h"
#include "game/debug/PrefabSwapDataSO.h"
#include "game/debug/PrefabSwapper.h"
#include "game/debug/TorqueTest.h"

void registerDebugTypes(engine::TypeRegistry& registry) {
  registry.add<MouseDragOrbit>("MouseDragOrbit");
  registry.add<PrefabSwapDataSO>("PrefabSwapDataSO");
  registry.add<PrefabSwapper>("PrefabSwapper");
  registry.add<TorqueTest>("TorqueTest");
  // These two add no members of their own but are registered so that content carrying them still
  // finds its type.
  registry.add<EasyShortCutLockInspector>("EasyShortCutLockInspector");
  registry.add<TransformShortcutsInspector>("TransformShortcutsInspector");
  registry.add<ControlPanelController>("ControlPanelController");
  registry.add<VornCore::DebugUI>("VornCore.DebugUI");
  registry.add<VornCore::GameStateUI>("VornCore.GameStateUI");
  registry.add<Vorn::UI::CPIHand>("Vorn.UI.CPIHand");
  registry.add<Vorn::MaterialDebugger>("Vorn.MaterialDebugger");
}
