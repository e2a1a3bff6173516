#pragma once

#include "game/items/DrillItemController.h"

namespace VornCore {

// The double drill's aim: the simple drill's, with the two fork ends placed _childDistance from
// the marker at _angle degrees to either side of the aim direction.
class DoubleDrillItemController : public DrillItemController {
 protected:
  void onMarkerMoved() override;
};

}  // namespace VornCore
