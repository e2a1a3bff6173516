#include "engine/ui/UiTypes.h"

#include <string>

#include "engine/serial/ContentError.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void registerUiTypes(TypeRegistry& registry) {
  registry.add<Canvas>("Canvas");
  registry.add<CanvasScaler>("CanvasScaler");
  registry.add<CanvasGroup>("CanvasGroup");
  registry.add<Image>("Image");
  registry.add<Text>("Text");
  registry.add<Button>("Button");
  registry.add<Toggle>("Toggle");
  registry.add<LayoutElement>("LayoutElement");
  registry.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.add<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.add<ContentSizeFitter>("ContentSizeFitter");
  registry.add<EventSystem>("EventSystem");
  registry.add<EventTrigger>("EventTrigger");
}

namespace {
Vector2 readVector2(const nlohmann::json& fields, const std::string& key) {
  const nlohmann::json& v = fields.at(key);
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw ContentError("rect field '" + key + "': expected [x, y]");
  return {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

void applyRectFields(RectTransform& rect, const nlohmann::json& fields) {
  if (!fields.is_object()) throw ContentError("rect: expected an object");
  static const char* const kKnown[] = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"};
  for (const auto& [key, value] : fields.items()) {
    bool known = false;
    for (const char* k : kKnown) known = known || key == k;
    if (!known) throw ContentError("rect field '" + key + "': unknown field");
  }
  Vector2 position = rect.anchoredPosition();
  if (fields.contains("anchoredPosition")) position = readVector2(fields, "anchoredPosition");
  Vector2 min = fields.contains("anchorMin") ? readVector2(fields, "anchorMin") : rect.anchorMin();
  Vector2 max = fields.contains("anchorMax") ? readVector2(fields, "anchorMax") : rect.anchorMax();
  rect.setAnchors(min, max);
  if (fields.contains("pivot")) rect.setPivot(readVector2(fields, "pivot"));
  if (fields.contains("sizeDelta")) rect.setSizeDelta(readVector2(fields, "sizeDelta"));
  rect.setAnchoredPosition(position);
}

}  // namespace engine
