/*
 * Shrinks one side of a rectangle until it matches the proportions of its sprite's texture.
 * Enabling finds the image and stores the texture's rectangle, and the calculation then compares
 * both ratios, adjusts the size and records the scale of the changed side.
 */
#include "framework/ui/UIAspectRatioFitter.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

void UIAspectRatioFitter::onEnable() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  engine::Image* image = nullptr;
  // On a button, the target graphic is the one fitted, even if the object has an image of its own.
  if (auto* button = getComponent<engine::Button>())
    image = dynamic_cast<engine::Image*>(button->targetGraphic.get());
  else
    image = getComponent<engine::Image>();
  // An image without a sprite has no texture to fit to either.
  engine::UiSprite* sprite = image ? image->activeSprite() : nullptr;
  if (!sprite) {
    engine::Log::warning("[UIAspectRatioFitter::Start] image is not active: " + gameObject().name());
    return;
  }
  _textureRect = sprite->textureRect();
  calculateAspectRatioFitFrame();
}

void UIAspectRatioFitter::calculateAspectRatioFitFrame() {
  engine::RectTransform* rect = _rectTransform.get();
  if (!rect) return;
  engine::Rect r = rect->rect();
  // A flat texture or rect has no ratio to fit.
  if (_textureRect.width <= 0.f || _textureRect.height <= 0.f || r.width <= 0.f || r.height <= 0.f) return;
  float t = _textureRect.width / _textureRect.height;
  float ratio = r.width / r.height;
  textureAspectRatio = t;
  rectAspectRatio = ratio;
  // Close ratios count as equal. A rectangle already fitted also stops here when enabled again, so
  // its recorded exchange rate survives.
  if (std::abs(ratio - t) < 0.01f) return;
  engine::Vector2 size = rect->sizeDelta();
  if (t < ratio) {
    _exchangeRate.x = r.height * t / r.width;
    // Only the excess is subtracted, because sizeDelta need not equal the full size. A 200 x 100
    // rectangle with a square texture loses 100 in width, and the x rate becomes 0.5.
    size.x -= r.width - r.height * t;
  } else {
    _exchangeRate.y = (r.width / t) / r.height;
    // The opposite case: 100 x 200 with a square texture loses 100 in height, and the y rate
    // becomes 0.5.
    size.y -= r.height - r.width / t;
  }
  rect->setSizeDelta(size);
}

void UIAspectRatioFitter::serialize(engine::Archive& ar) { ar("_exchangeRate", _exchangeRate); }

}  // namespace Vorn::UI
