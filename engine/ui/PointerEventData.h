#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {

// One UI ray hit: what, on which layer, and where in the drawing order (higher is on top).
struct RaycastResult {
  GameObject* gameObject = nullptr;
  int layer = 0;
  int depth = 0;
  int sortingOrder = 0;
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

// The state of one pointer as the handlers see it. Positions are screen pixels, y up.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
  float clickTime = 0.f;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object under the pointer and every parent it entered, innermost first.
  Ref<GameObject> pointerEnter;
  std::vector<Ref<GameObject>> hovered;
  // The object that took the press (its down handler, or its click handler).
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
};

}  // namespace engine
