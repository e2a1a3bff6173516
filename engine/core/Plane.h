#pragma once

#include "engine/core/Approximately.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {

// The points p with dot(normal, p) + distance = 0, normal of unit length.
struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0.f;

  constexpr Plane() = default;
  Plane(Vector3 normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}
  Plane(Vector3 normal_, Vector3 point) : normal(normal_.normalized()), distance(-Vector3::dot(normal, point)) {}

  float getDistanceToPoint(Vector3 point) const { return Vector3::dot(normal, point) + distance; }

  // enter is the distance along the ray to the plane: negative when the plane is behind the
  // origin, 0 when the ray runs parallel to it (within approximately()). True only for a hit
  // in front of the origin.
  bool raycast(const Ray& ray, float& enter) const {
    float along = Vector3::dot(ray.direction, normal);
    if (approximately(along, 0.f)) {
      enter = 0.f;
      return false;
    }
    enter = (-Vector3::dot(ray.origin, normal) - distance) / along;
    return enter > 0.f;
  }
};

}  // namespace engine
