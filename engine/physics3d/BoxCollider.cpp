#include "engine/physics3d/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

Bounds BoxCollider::bounds() const {
  const Transform& t = transform();
  Vector3 half = size * 0.5f;
  Bounds result{t.transformPoint(center - half), Vector3::zero()};
  for (int corner = 1; corner < 8; ++corner) {
    Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
    result.encapsulate(t.transformPoint(center + local));
  }
  return result;
}

std::optional<RaycastHit> BoxCollider::raycast(const Ray& ray, float maxDistance) {
  const Transform& t = transform();
  Quaternion rotation = t.rotation();
  Vector3 scale = t.lossyScale();
  Vector3 scaled = Vector3::scale(size, scale);
  const float half[3] = {std::abs(scaled.x) * 0.5f, std::abs(scaled.y) * 0.5f, std::abs(scaled.z) * 0.5f};
  // The ray in the box's unscaled frame, where the box is axis-aligned and distances stay world distances.
  Vector3 o = rotation.inverse() * (ray.origin - t.transformPoint(center));
  Vector3 d = rotation.inverse() * ray.direction;
  const float origin[3] = {o.x, o.y, o.z};
  const float direction[3] = {d.x, d.y, d.z};

  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.f;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0.f) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    float near = (-half[axis] - origin[axis]) / direction[axis];
    float far = (half[axis] - origin[axis]) / direction[axis];
    float sign = -1.f;  // entering through the negative face
    if (near > far) {
      std::swap(near, far);
      sign = 1.f;
    }
    if (near > enter) {
      enter = near;
      enterAxis = axis;
      enterSign = sign;
    }
    exit = std::min(exit, far);
  }
  if (enterAxis < 0 || enter > exit || enter < 0.f || enter > maxDistance) return std::nullopt;

  Vector3 localNormal;
  (enterAxis == 0 ? localNormal.x : enterAxis == 1 ? localNormal.y : localNormal.z) = enterSign;
  RaycastHit hit;
  hit.distance = enter;
  hit.point = ray.getPoint(enter);
  hit.normal = rotation * localNormal;
  hit.collider = this;
  return hit;
}

void BoxCollider::serialize(Archive& ar) {
  Collider::serialize(ar);
  ar("center", center);
  ar("size", size);
}

}  // namespace engine
