#pragma once

#include "game/items/ThrownItem.h"

namespace VornCore {

// The bomb: thrown spinning and swelling to its marker, it lands there exactly and explodes:
// camera shake, smoke and sound, one carve of its circle, then 0.05 s later the balls within the
// circle are pushed away from the landing point.
class BombItem : public ThrownItem {
 protected:
  void spin() override { spinAbout({1.f, 0.f, 0.f}); }
  void landed() override;
};

}  // namespace VornCore
