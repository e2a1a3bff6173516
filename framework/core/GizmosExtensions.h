#pragma once

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class RenderContext;
}

namespace Vorn {

// The designers' markers drawn over the frame as wire shapes through the main camera: a debug
// overlay that is off until switched on.
class GizmosExtensions {
 public:
  GizmosExtensions() = delete;

  static bool enabled() { return _enabled; }
  static void setEnabled(bool on) { _enabled = on; }

  // Every TargetRect as a wire box and every TargetPoint as a wire circle, when enabled.
  static void drawOverlay(engine::RenderContext& context);
  static void DrawWireCube(engine::RenderContext& context, engine::Vector3 center, engine::Vector3 size,
                           engine::Quaternion rotation, engine::Color color);
  // 20 segments; an angle step that rounds below one degree draws nothing.
  static void DrawWireCircle(engine::RenderContext& context, engine::Vector3 center, float radius,
                             engine::Quaternion rotation, engine::Color color, int segments = 20);
  static void DrawLine(engine::RenderContext& context, engine::Vector3 from, engine::Vector3 to, engine::Color color);

 private:
  static inline bool _enabled = false;
};

}  // namespace Vorn
