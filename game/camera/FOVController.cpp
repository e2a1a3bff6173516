/*
 * Picks one of three serialized angles from width over height, once on awake, and gives it to the
 * main camera if there is one.
 */
#include "game/camera/FOVController.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

float FOVController::fovFor(float aspect) const {
  // The bounds meet without a gap: 1080 / 2400 = 0.45 stops here, 1080 / 1920 = 0.5625 on the next
  // line, and exactly 0.75 falls through to the last.
  if (aspect <= 0.47368422f) return fov_IPhoneX;
  if (aspect < 0.75f) return fov_1080;
  return fov_IPad;
}

void FOVController::awake() {
  int height = engine::Screen::height();
  float aspect = height > 0 ? float(engine::Screen::width()) / float(height) : 0.5625f;
  _currentFOV = fovFor(aspect);
  if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = _currentFOV;
}

void FOVController::serialize(engine::Archive& ar) {
  ar("fov_IPad", fov_IPad);
  ar("fov_1080", fov_1080);
  ar("fov_IPhoneX", fov_IPhoneX);
}
