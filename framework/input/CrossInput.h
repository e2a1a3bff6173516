#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Vector3.h"

namespace VornCore::InputSystem {

// The game's view of the first touch: press, hold, release and position. Without a touch every
// query answers no input. The notice lists are emitted over a snapshot, so a callback may add
// or remove callbacks.
class CrossInput {
 public:
  CrossInput() = delete;

  static inline engine::Signal<> onMouseButtonDown;
  static inline engine::Signal<> onMouseButtonUp;
  static inline engine::Signal<> onMouseButton;

  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  static bool GetMouseButton();
  static bool hasAnyInput();
  static engine::Vector3 mousePosition();
  static bool IsPointerOverGameObject();
  // Raises at most one notice list for this frame: down, else up, else held.
  static void OnUpdate();
};

}  // namespace VornCore::InputSystem
