/*
 * Scales the popup's content to fit its parent's rectangle.
 */
#include "game/ui/PopupFitter.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace VornCore {

void PopupFitter::fit() {
  auto* content = dynamic_cast<engine::RectTransform*>(&transform());
  auto* parent = content ? dynamic_cast<engine::RectTransform*>(content->parent()) : nullptr;
  if (!parent) return;
  engine::Vector2 size = content->rect().size();
  engine::Vector2 room = parent->rect().size();
  // An empty rectangle keeps its scale and avoids a division by zero.
  if (size.x <= 0.f || size.y <= 0.f) return;
  // Content 1000 x 1600 in a 1000 x 1200 parent gives 0.75.
  float scale = std::min({1.f, room.x / size.x, room.y / size.y});
  content->setLocalScale({scale, scale, 1.f});
}

}  // namespace VornCore
