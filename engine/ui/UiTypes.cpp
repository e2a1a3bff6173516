/*
 * Binds UI component classes to the names that content files use for them, in one function that
 * fills the registry it is given.
 */
#include "engine/ui/UiTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// A new UI component needs a line here before content files can name it. The string is separate
// from the C++ class name, so renaming a class does not change it, while editing a string breaks
// the content that uses the old one.
void registerUiTypes(TypeRegistry& registry) {
  registry.add<RectTransform>("RectTransform");
  registry.add<Canvas>("Canvas");
  registry.add<CanvasScaler>("CanvasScaler");
  registry.add<CanvasGroup>("CanvasGroup");
  registry.add<Image>("Image");
  registry.add<Text>("Text");
  registry.add<Button>("Button");
  registry.add<Toggle>("Toggle");
  registry.add<Dropdown>("Dropdown");
  registry.add<LayoutElement>("LayoutElement");
  registry.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.add<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.add<ContentSizeFitter>("ContentSizeFitter");
  registry.add<EventSystem>("EventSystem");
  registry.add<EventTrigger>("EventTrigger");
}

}  // namespace engine
