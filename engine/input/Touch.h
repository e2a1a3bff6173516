#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, origin at the bottom left of the window, y up
  Vector2 deltaPosition;  // change since the previous frame
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
