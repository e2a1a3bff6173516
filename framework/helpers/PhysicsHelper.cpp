/*
 * Turns a screen position into a ray through the main camera, then meets it with either a
 * mathematical plane or the 3D colliders. The camera is looked up on each call, so a camera switch
 * takes effect at once.
 */
#include "framework/helpers/PhysicsHelper.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "framework/extensions/VornExtensions.h"

engine::Vector3 PhysicsHelper::raycastPlane(const engine::Plane& plane) {
  return raycastPlane(plane, Vorn::VornExtensions::pointerPosition());
}

engine::Vector3 PhysicsHelper::raycastPlane(const engine::Plane& plane, engine::Vector2 screenPosition) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::error("[PhysicsHelper.raycastPlane] no main camera");
    return engine::Vector3::zero();
  }
  engine::Ray ray = camera->screenPointToRay(screenPosition);
  // Starts at 0 so that, if the plane test finds no crossing and leaves it alone, getPoint(0)
  // yields the ray's origin.
  float enter = 0.f;
  // The point is wanted even when the plane lies behind the camera, so the hit flag is not read.
  plane.raycast(ray, enter);
  return ray.getPoint(enter);
}

std::optional<engine::RaycastHit> PhysicsHelper::raycast(std::uint32_t layerMask, float maxDistance) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::error("[PhysicsHelper.raycast] no main camera");
    // An empty result also means nothing was hit; only the log tells the two apart.
    return std::nullopt;
  }
  engine::Ray ray = camera->screenPointToRay(Vorn::VornExtensions::pointerPosition());
  return engine::Physics3D::raycast(ray, maxDistance, layerMask);
}
