/*
 * Finds the live camera by a fresh scan on each call, so no cached choice can go stale.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"

namespace engine {

void LensSettings::serialize(Archive& ar) { ar("fieldOfView", fieldOfView); }

VirtualCamera* VirtualCamera::live() {
  if (!SceneRuntime::hasCurrent()) return nullptr;
  VirtualCamera* best = nullptr;
  // With priorities 10, 20, 20 the strict > keeps the first 20 the search returns.
  for (VirtualCamera* camera : SceneRuntime::current().findObjectsOfType<VirtualCamera>())
    if (camera->isActiveAndEnabled() && (!best || camera->priority > best->priority)) best = camera;
  return best;
}

void VirtualCamera::serialize(Archive& ar) {
  ar("priority", priority);
  ar("lens", lens);
}

}  // namespace engine
