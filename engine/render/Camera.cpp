/*
 * Converts points between world space, the 0..1 viewport and pixels, and finds the main camera.
 * The screen functions go through the viewport ones, which share halfExtentsAt() so that both
 * directions use the same view size. Depth passes through each step unchanged in z, because a
 * perspective view needs it to get back to a world point.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"

namespace engine {

Camera* Camera::main() {
  if (!SceneRuntime::hasCurrent()) return nullptr;
  for (Camera* camera : SceneRuntime::current().findObjectsOfType<Camera>())
    if (camera->enabled() && camera->gameObject().compareTag("MainCamera")) return camera;
  return nullptr;
}

Vector2 Camera::pixelSize() const {
  if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
  return {float(Screen::width()), float(Screen::height())};
}

float Camera::aspect() const {
  // An aspect that was set wins even over a target texture's shape.
  if (_aspect) return *_aspect;
  Vector2 size = pixelSize();
  return size.y > 0.f ? size.x / size.y : 1.f;
}

// A perspective view widens with depth: 60 degrees at depth 10 gives a half height of 10 *
// tan(30°), about 5.77, and at aspect 2 a half width of about 11.5. An orthographic view ignores
// depth.
Vector2 Camera::halfExtentsAt(float atDepth, float viewAspect) const {
  float halfHeight = orthographic
                         ? orthographicSize
                         : atDepth * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.f);
  return {halfHeight * viewAspect, halfHeight};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const { return worldToViewportPoint(world, aspect()); }

Vector3 Camera::worldToViewportPoint(Vector3 world, float viewAspect) const {
  // Undoes the camera's position and rotation but not its scale, so scaling the camera object
  // leaves the view unchanged.
  Vector3 local = transform().rotation().inverse() * (world - transform().position());
  // Behind a perspective camera the extents turn negative and the point comes out mirrored,
  // possibly still within 0..1. Callers must check z to tell.
  Vector2 half = halfExtentsAt(local.z, viewAspect);
  // At depth 0 a perspective view has no extent, so the centre is returned instead of dividing by
  // zero.
  if (half.x == 0.f || half.y == 0.f) return {0.5f, 0.5f, local.z};
  return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = halfExtentsAt(viewport.z, aspect());
  Vector3 local{(viewport.x - 0.5f) * 2.f * half.x, (viewport.y - 0.5f) * 2.f * half.y, viewport.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
  Vector3 v = worldToViewportPoint(world);
  Vector2 size = pixelSize();
  return {v.x * size.x, v.y * size.y, v.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
  Vector2 size = pixelSize();
  return viewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Ray Camera::screenPointToRay(Vector3 screen) const {
  Vector3 origin = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return Ray(origin, transform().forward());
  // Through depth 1, so a near plane at 0 still gives a direction.
  Vector3 through = screenToWorldPoint({screen.x, screen.y, 1.f});
  // The eye, the near-plane point and the depth 1 point lie on one line, so this direction also
  // fits the origin above.
  return Ray(origin, through - transform().position());
}

// The target texture and an aspect set by code are not archived.
void Camera::serialize(Archive& ar) {
  ar("orthographic", orthographic);
  ar("fieldOfView", fieldOfView);
  ar("orthographicSize", orthographicSize);
  ar("nearClipPlane", nearClipPlane);
  ar("farClipPlane", farClipPlane);
  ar("depth", depth);
  ar("overlay", overlay);
  ar("backgroundColor", backgroundColor);
  ar("cullingMask", cullingMask);
}

}  // namespace engine
