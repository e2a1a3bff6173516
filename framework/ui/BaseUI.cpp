/*
 * Fits a UI rectangle to the real screen. The authored size is read on waking and again at start,
 * and one common ratio then scales it if recalculation is switched on.
 */
#include "framework/ui/BaseUI.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/serial/Archive.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

namespace {
engine::Vector2 sizeOf(const engine::Ref<engine::RectTransform>& rect) {
  engine::RectTransform* r = rect.get();
  return r ? r->sizeDelta() : engine::Vector2{};
}
}  // namespace

void BaseUI::awake() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  _initialUISize = sizeOf(_rectTransform);
}

void BaseUI::start() {
  _initialUISize = sizeOf(_rectTransform);
  initialize();
}

void BaseUI::initialize() {
  if (!_recalculateAvailable) return;
  // Scaling starts from the captured size, not the current one, so a repeated call does not
  // compound the ratio.
  _uiSize = recalculateSize(_initialUISize);
  if (engine::RectTransform* rect = _rectTransform.get()) rect->setSizeDelta(_uiSize);
}

engine::Vector2 BaseUI::recalculateSize(engine::Vector2 size) {
  // One ratio for both axes keeps the proportions: 540 x 1920 gives min(1, 0.5) = 0.5, so 200 x
  // 100 becomes 100 x 50.
  float ratio = std::min(float(engine::Screen::height()) / 1920.f, float(engine::Screen::width()) / 1080.f);
  return size * ratio;
}

void BaseUI::serialize(engine::Archive& ar) { ar("_recalculateAvailable", _recalculateAvailable); }

}  // namespace Vorn::UI
