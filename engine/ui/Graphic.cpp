/*
 * Fades a tint over the graphic's own colour and queues layout rebuilds. crossFadeColor sets a
 * fade up, update advances it, and drawColor reads the result.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(); }

void Graphic::crossFadeColor(Color target, float duration) {
  // Starting from the tint as it stands lets a new fade interrupt an old one without a jump.
  _tintFrom = _tint;
  _tintTarget = target;
  _tintDuration = std::max(0.f, duration);
  _tintElapsed = 0.f;
  if (_tintDuration == 0.f) _tint = target;
}

void Graphic::update() {
  // A zero-duration fade already equals its target and leaves here, so the division below never
  // sees 0. At 0.05 of 0.2 seconds the lerp stands at a quarter.
  if (_tint == _tintTarget) return;
  _tintElapsed += Time::unscaledDeltaTime();
  _tint = Color::lerp(_tintFrom, _tintTarget, std::min(1.f, _tintElapsed / _tintDuration));
}

Color Graphic::drawColor() const {
  Color c{color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
  c.a *= CanvasGroup::alphaAt(gameObject());
  return c;
}

void Graphic::setLayoutDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void Graphic::serialize(Archive& ar) {
  ar("color", color);
  ar("raycastTarget", raycastTarget);
}

}  // namespace engine
