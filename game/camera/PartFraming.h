#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/platform/Window.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace VornCore {

// Keeps the whole level part in view, its tool platform included, whatever the window's shape:
// sets the game camera's field of view so the framed area fits the screen below the HUD, and
// again whenever the screen size changes. Only the lens changes: the camera's pose stays with
// the part slides and shakes that move it.
class PartFraming : public engine::Component {
 public:
  // The vertical field of view (degrees) of a camera `distance` in front of the ground plane
  // that shows the area from `framedMin` to `framedMax` (ground units around the point the
  // camera looks at) on a screen of `screen` pixels whose top `topInset` pixels stay clear.
  static float fieldOfViewFor(engine::Vector2 framedMin, engine::Vector2 framedMax, float distance,
                              engine::ScreenSize screen, float topInset);

  void serialize(engine::Archive& ar) override;

 protected:
  void lateUpdate() override;

 private:
  engine::Ref<engine::VirtualCamera> _virtualCamera;
  // The HUD canvas's scaler, which says how tall the HUD is on this screen.
  engine::Ref<engine::CanvasScaler> _hudScaler;
  engine::Vector2 _framedMin{-5.3f, -10.1f};
  engine::Vector2 _framedMax{5.3f, 8.5f};
  // The height of the HUD at the top of the screen, in the HUD canvas's reference pixels.
  float _hudHeight = 170.f;
  engine::ScreenSize _framedFor;
};

}  // namespace VornCore
