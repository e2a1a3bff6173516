#pragma once

#include "engine/platform/Window.h"

namespace engine {

// Screen size and safe area as game code reads them; the app keeps it in step with the window.
// Headless runs see the portrait reference size.
class Screen {
 public:
  static int width() { return _size.width; }
  static int height() { return _size.height; }
  static ScreenSize size() { return _size; }
  static ScreenRect safeArea() { return {0, 0, _size.width, _size.height}; }
  static void setSize(ScreenSize size) { _size = size; }

 private:
  static inline ScreenSize _size{1080, 1920};
};

}  // namespace engine
