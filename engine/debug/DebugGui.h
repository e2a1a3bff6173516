#pragma once

#include "engine/core/Color.h"
#include "engine/core/ScopedBinding.h"
#include "engine/ui/Rect.h"

namespace engine {

class LogConsole;
class Texture;

// The immediate-mode debug GUI that debug components draw into during a frame. Boxes are in
// screen pixels from the top-left corner, as immediate-mode GUIs lay them out. Nothing is drawn
// while no GUI is bound (headless runs, tests that do not look); ScopedBinding<DebugGui> binds one.
class DebugGui {
 public:
  virtual ~DebugGui() = default;

  static DebugGui* current();

  // The texture stretched over the box, tinted; a plain box of the colour without a texture.
  virtual void drawTexture(const Rect& box, const Texture* texture, Color tint) = 0;

  // The log console this GUI shows (the backquote key's), for debug tools that open it; null
  // when it has none.
  virtual LogConsole* logConsole() { return nullptr; }
};

}  // namespace engine
