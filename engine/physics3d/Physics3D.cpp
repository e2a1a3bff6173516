#include "engine/physics3d/Physics3D.h"

#include "engine/physics3d/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

std::optional<RaycastHit> Physics3D::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  if (!SceneRuntime::hasCurrent()) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (Collider* collider : SceneRuntime::current().findObjectsOfType<Collider>()) {
    if (collider->isDestroyed() || !collider->isActiveAndEnabled()) continue;
    int layer = collider->gameObject().layer();
    if (layer < 0 || layer > 31 || !(layerMask & (1u << unsigned(layer)))) continue;
    float reach = nearest ? nearest->distance : maxDistance;
    if (std::optional<RaycastHit> hit = collider->raycast(ray, reach)) nearest = hit;
  }
  return nearest;
}

}  // namespace engine
