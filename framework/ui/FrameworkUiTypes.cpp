#include "framework/ui/FrameworkUiTypes.h"

#include "framework/ui/PopupManager.h"

void registerFrameworkUiTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::PopupManager>("VornCore.PopupManager");
}
