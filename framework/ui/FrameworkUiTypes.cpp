/*
 * Binds four UI component classes to string names in the type registry; each name must keep
 * matching the content files that refer to it.
 */
#include "framework/ui/FrameworkUiTypes.h"

#include "framework/ui/BaseUI.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UIAnimator.h"
#include "framework/ui/UIAspectRatioFitter.h"

void registerFrameworkUiTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::PopupManager>("VornCore.PopupManager");
  registry.add<Vorn::UI::BaseUI>("Vorn.UI.BaseUI");
  registry.add<Vorn::UI::UIAnimator>("Vorn.UI.UIAnimator");
  registry.add<Vorn::UI::UIAspectRatioFitter>("Vorn.UI.UIAspectRatioFitter");
}
