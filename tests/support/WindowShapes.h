#pragma once

#include <string>

#include "engine/platform/Letterbox.h"
#include "engine/platform/Window.h"

namespace test {

// The window shapes the game is tried at: phones of 9:16 and 9:19.5, a 3:4 tablet, a landscape
// window and a maximized desktop one (the last three letterboxed).
inline constexpr engine::ScreenSize kWindowShapes[] = {{540, 960},  {1080, 1920}, {1080, 2340},
                                                       {768, 1024}, {1280, 720},  {1920, 1080}};

// The screen size the game reads in a window of that shape.
inline engine::ScreenSize gameScreen(engine::ScreenSize window) {
  const engine::ScreenRect area = engine::Letterbox::area(window, engine::Window::kReferenceSize);
  return {area.width, area.height};
}

inline std::string shapeName(engine::ScreenSize window) {
  return std::to_string(window.width) + "x" + std::to_string(window.height);
}

}  // namespace test
