/*
 * Drives its own transform, and the Camera beside it if there is one, from the live virtual
 * camera.
 */
#include "engine/render/CameraBrain.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CameraBrain::apply() {
  VirtualCamera* live = VirtualCamera::live();
  // Stored before the null check, so a frame without a live camera clears it.
  _active = live;
  if (!live) return;
  const Transform& pose = live->transform();
  transform().setPosition(pose.position());
  transform().setRotation(pose.rotation());
  if (Camera* camera = getComponent<Camera>()) camera->fieldOfView = live->lens.fieldOfView;
}

}  // namespace engine
