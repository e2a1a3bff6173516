#pragma once

#include "game/items/TargetArea.h"

namespace VornCore {

// The simple drill's marker: the point the drill flies to.
class DrillTargetArea : public TargetArea<float> {};

}  // namespace VornCore
