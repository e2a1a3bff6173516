#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace VornCore {

// Puts a screen-space label over a world point as the main camera sees it (root canvases measure
// in screen pixels). Without a main camera the label stays where it is.
inline void placeLabelOver(engine::Transform& label, engine::Vector3 world) {
  if (const engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 screen = camera->worldToScreenPoint(world);
    label.setPosition({screen.x, screen.y, 0.f});
  }
}

}  // namespace VornCore
