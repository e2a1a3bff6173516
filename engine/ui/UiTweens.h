#pragma once

// Tween shortcuts for UI objects, each tied to its target's life like the transform shortcuts.

#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// The group's alpha.
Tween fade(CanvasGroup& group, float alpha, float duration);
// The alpha of an image's or a text's colour.
Tween fade(Graphic& graphic, float alpha, float duration);
Tween anchorPos(RectTransform& rect, Vector2 end, float duration);
Tween anchorPosX(RectTransform& rect, float end, float duration);
Tween anchorPosY(RectTransform& rect, float end, float duration);

}  // namespace engine
