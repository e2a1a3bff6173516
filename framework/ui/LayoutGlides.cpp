/*
 * Turns a child's jump to a new layout position into a tween, holding one tween per child and
 * axis.
 */
#include "framework/ui/LayoutGlides.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace VornCore::Custom {

void LayoutGlides::glide(engine::RectTransform& child, int axis, float standing, float duration) {
  auto& tweens = axis == 0 ? _horizontalTweens : _verticalTweens;
  engine::Vector2 placed = child.anchoredPosition();
  float target = axis == 0 ? placed.x : placed.y;
  if (auto it = tweens.find(child.id()); it != tweens.end()) {
    // Killed first, so the old tween cannot move the child again. A child standing at 40 and
    // placed at 100 returns to 40, then glides to 100.
    it->second.kill();
    (axis == 0 ? placed.x : placed.y) = standing;
    child.setAnchoredPosition(placed);
  }
  tweens[child.id()] =
      axis == 0 ? engine::anchorPosX(child, target, duration) : engine::anchorPosY(child, target, duration);
}

}  // namespace VornCore::Custom
