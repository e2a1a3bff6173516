/*
 * Builds tweens that drive one property of a UI object to an end value, by handing Tween::property
 * a way to read the property and a way to write it. The functions only differ in that pair.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween fade(CanvasGroup& group, float alpha, float duration) {
  return Tween::property(
      group, [](const CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, alpha,
      duration);
}

Tween fade(Graphic& graphic, float alpha, float duration) {
  return Tween::property(
      graphic, [](const Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; }, alpha,
      duration);
}

Tween anchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Tween::property(rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, end, duration);
}

// The setter takes y from the rectangle at each write instead of keeping the starting value, so an
// x tween and a y tween can run on the same rectangle together.
Tween anchorPosX(RectTransform& rect, float end, float duration) {
  return Tween::property(
      rect, [](const RectTransform& r) { return r.anchoredPosition().x; },
      [](RectTransform& r, float x) { r.setAnchoredPosition({x, r.anchoredPosition().y}); }, end, duration);
}

Tween anchorPosY(RectTransform& rect, float end, float duration) {
  return Tween::property(
      rect, [](const RectTransform& r) { return r.anchoredPosition().y; },
      [](RectTransform& r, float y) { r.setAnchoredPosition({r.anchoredPosition().x, y}); }, end, duration);
}

}  // namespace engine
