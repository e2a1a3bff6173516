#pragma once

namespace engine {
class RenderContext;
}

namespace Vorn {

// A component that draws its own designer markers on the marker overlay (F9) through the main
// camera; GizmosExtensions::drawOverlay calls every live one while the overlay is on.
class GizmoDrawer {
 public:
  virtual ~GizmoDrawer() = default;
  virtual void drawGizmos(engine::RenderContext& context) = 0;
};

}  // namespace Vorn
