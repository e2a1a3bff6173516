#pragma once

#include "engine/core/Vector3.h"

namespace VornCore {

// One ballistic arc of a thrown tool: speed along the ground direction, initial lift, the unit
// start-to-target direction (or zero), the arc time and the (negative) gravity.
class ObliqueShotMotionData {
 public:
  float vxInitial = 0.f;
  float vyInitial = 0.f;
  engine::Vector3 direction;
  float totalTime = 0.f;
  float gravity = 0.f;
};

}  // namespace VornCore
