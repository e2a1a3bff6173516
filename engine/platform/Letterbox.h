#pragma once

#include <bitset>
#include <set>
#include <span>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/Window.h"

namespace engine {

// A game made for one portrait shape keeps it in a wider window: it draws into a centred column
// of the window's full height, with plain bars at the sides, and takes its touches from there.
// A window as narrow as the shape or narrower is filled.
class Letterbox {
 public:
  // The area, in window pixels (y down), that a game never wider than the shape `widest` takes
  // of `window`.
  static ScreenRect area(ScreenSize window, ScreenSize widest);

  // Window-pixel events as pixels of area. A press on a bar is no touch: it and the moves and
  // release of that button or finger are dropped. A pointer held from inside that strays onto a
  // bar stays at the area's edge. Other events pass unchanged.
  std::vector<InputEvent> map(std::span<const InputEvent> events, ScreenRect area);

 private:
  std::bitset<3> _droppedButtons;
  std::set<long long> _droppedFingers;
};

}  // namespace engine
