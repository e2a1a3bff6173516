/*
 * Fits a fixed-shape game into a wider window and shifts pointer input into that area. The area
 * calculation is stateless, but map() remembers between calls which buttons and fingers were
 * pressed outside, so one Letterbox must see the whole event stream in order. A remembered press
 * stays dropped until its release or a loss of focus clears it.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenRect Letterbox::area(ScreenSize window, ScreenSize widest) {
  // Compared as products so a window of exactly the shape is filled, whatever its rounding.
  if (widest.width <= 0 || widest.height <= 0 ||
      static_cast<long long>(window.width) * widest.height <= static_cast<long long>(window.height) * widest.width)
    return {0, 0, window.width, window.height};
  // For a 1920x1080 window and a 9:16 shape, 1080 * 9 / 16 = 607.5 rounds to 608, and the column
  // starts at (1920 - 608) / 2 = 656.
  const int width = std::max(1, static_cast<int>(std::lround(double(window.height) * widest.width / widest.height)));
  return {(window.width - width) / 2, 0, width, window.height};
}

std::vector<InputEvent> Letterbox::map(std::span<const InputEvent> events, ScreenRect area) {
  using Type = InputEvent::Type;
  std::vector<InputEvent> out;
  out.reserve(events.size());
  const auto inside = [&](Vector2 p) {
    return p.x >= float(area.x) && p.x <= float(area.x + area.width) && p.y >= float(area.y) &&
           p.y <= float(area.y + area.height);
  };
  for (InputEvent event : events) {
    const bool mouse = event.type == Type::MouseDown || event.type == Type::MouseUp;
    const bool finger = event.type == Type::FingerDown || event.type == Type::FingerUp || event.type == Type::FingerMove;
    // The bitset's set and test throw on an index past its end, so other buttons are dropped
    // before reaching them.
    if (mouse && (event.button < 0 || event.button >= int(_droppedButtons.size()))) continue;
    if (event.type == Type::MouseDown && !inside(event.position)) {
      _droppedButtons.set(std::size_t(event.button));
      continue;
    }
    if (event.type == Type::FingerDown && !inside(event.position)) {
      _droppedFingers.insert(event.finger);
      continue;
    }
    if (event.type == Type::MouseUp && _droppedButtons.test(std::size_t(event.button))) {
      _droppedButtons.reset(std::size_t(event.button));
      continue;
    }
    if (finger && _droppedFingers.contains(event.finger)) {
      if (event.type == Type::FingerUp) _droppedFingers.erase(event.finger);
      continue;
    }
    // Releases may not arrive once focus is gone. A mouse bit left set would swallow the release
    // of a later press inside the area, leaving that button held.
    if (event.type == Type::FocusLost) {
      _droppedButtons.reset();
      _droppedFingers.clear();
    }
    if (mouse || finger || event.type == Type::MouseMove) {
      event.position.x = std::clamp(event.position.x - float(area.x), 0.f, float(area.width));
      event.position.y = std::clamp(event.position.y - float(area.y), 0.f, float(area.height));
    }
    out.push_back(event);
  }
  return out;
}

}  // namespace engine
