#pragma once

#include "engine/core/Vector2.h"

// Lower-left and upper-right corner of a clip shape in terrain space.
struct ClipBounds {
  engine::Vector2 lowerPoint;
  engine::Vector2 upperPoint;
};
