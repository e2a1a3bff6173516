/*
 * Turns a wanted horizontal view into the vertical values the camera takes. The setters,
 * onEnable() and an aspect change seen in update() all lead to apply(), which does the conversion.
 * A value set before the camera is found is kept and takes effect in onEnable().
 */
#include "framework/camera/HorizontalCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

namespace Vorn {

void HorizontalCamera::setFieldOfView(float degrees) {
  if (degrees == m_fieldOfView) return;
  m_fieldOfView = degrees;
  apply();
}

void HorizontalCamera::setOrthographicSize(float size) {
  if (size == m_orthographicSize) return;
  m_orthographicSize = size;
  apply();
}

void HorizontalCamera::onEnable() {
  m_camera = getComponent<engine::Camera>();
  apply();
}

void HorizontalCamera::update() {
  if (engine::Camera* camera = m_camera.get(); camera && camera->aspect() != lastAspect) apply();
}

void HorizontalCamera::apply() {
  engine::Camera* camera = m_camera.get();
  if (!camera) return;
  float aspect = camera->aspect();
  // Stored before the check below, so an unusable aspect is not retried each frame; a later
  // positive one differs from it and triggers apply() again.
  lastAspect = aspect;
  if (aspect <= 0.f) return;
  constexpr float toRadians = std::numbers::pi_v<float> / 180.f;
  // Half angles are converted through their tangents, as the angle itself does not scale with
  // aspect. For 90 degrees at aspect 2: tan 45 is 1, halved to 0.5, whose arctangent doubled is
  // about 53.1 degrees.
  float vertical = 2.f * std::atan(std::tan(m_fieldOfView * toRadians / 2.f) / aspect) / toRadians;
  camera->fieldOfView = std::clamp(vertical, _fovMinMax.x, _fovMinMax.y);
  // Size is a length, so plain division will do: 5 at aspect 2 gives 2.5.
  camera->orthographicSize = m_orthographicSize / aspect;
}

void HorizontalCamera::serialize(engine::Archive& ar) {
  ar("m_fieldOfView", m_fieldOfView);
  ar("m_orthographicSize", m_orthographicSize);
  ar("_fovMinMax", _fovMinMax);
}

}  // namespace Vorn
