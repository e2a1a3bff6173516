#pragma once

#include "game/items/MarkerItemController.h"

namespace VornCore {

// The grenade's aim: the marker drag, silent when held too briefly.
class GrenadeItemController : public MarkerItemController {};

}  // namespace VornCore
