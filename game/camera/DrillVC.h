#pragma once

#include "game/camera/VornVirtualCamera.h"

namespace VornCore {

// The drills' virtual camera; it behaves as the game's.
class DrillVC : public VornVirtualCamera {};

}  // namespace VornCore
