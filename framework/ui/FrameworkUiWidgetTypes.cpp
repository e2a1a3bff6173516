/*
 * Binds the widget components to their string names in the type registry, which must stay in step
 * with content files.
 */
#include "framework/ui/FrameworkUiWidgetTypes.h"

#include "framework/ui/DynamicText.h"
#include "framework/ui/GamePanelBase.h"
#include "framework/ui/UICustomLayoutGroup.h"
#include "framework/ui/VirtualJoystick.h"

void registerFrameworkUiWidgetTypes(engine::TypeRegistry& registry) {
  // Just the two final layout groups are registered; their common base has a protected constructor
  // that needs an orientation.
  registry.add<VornCore::Custom::UICustomHorizontalLayoutGroup>("VornCore.Custom.UICustomHorizontalLayoutGroup");
  registry.add<VornCore::Custom::UICustomVerticalLayoutGroup>("VornCore.Custom.UICustomVerticalLayoutGroup");
  registry.add<VirtualJoystick>("VirtualJoystick");
  registry.add<GamePanelBase>("GamePanelBase");
  registry.add<DynamicText>("DynamicText");
}
