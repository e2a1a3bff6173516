/*
 * Measures on the main camera how far a terrain's lower left corner lies above or below the view
 * axis, and shifts the Game virtual camera accordingly. The camera manager must already have
 * collected its cameras, since looking up a type it does not hold throws.
 */
#include "game/camera/AdjustCamera.h"

#include <cmath>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/camera/CameraManager.h"
#include "game/terrain/IAdjustCameraDataProvider.h"

namespace VornCore {

void AdjustCamera::AdjustCameraToSeeBottomOfPlane() {
  engine::Camera* camera = mainCamera.get();
  engine::GameObject* terrain = target.get();
  if (!camera || !terrain) {
    engine::Log::error("Main Camera or Terrain is not assigned.");
    return;
  }
  auto* provider = terrain->getComponent<IAdjustCameraDataProvider>();
  if (!provider) {
    engine::Log::error("Terrain does not have a IAdjustCameraDataProvider.");
    return;
  }
  CameraManager* manager = CameraManager::instance();
  if (!manager) return;
  engine::Vector3 p = provider->leftBottom();
  engine::Vector3 c = camera->transform().position();
  float ly = camera->transform().inverseTransformPoint(p).y;
  float t = std::tan(camera->fieldOfView * 0.017453292f * 0.5f);
  engine::Vector3 d = p - c;
  float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // distance * t is half the view height at that distance. With a 60 degree field of view t is
  // about 0.577; at distance 10 and ly = -8 the shift is -8 + 5.77 = -2.23, so the camera can also
  // be lowered.
  if (auto* game = manager->bringVirtualCamera(CameraType::Game)) game->transform().translate({0.f, ly + distance * t, 0.f});
}

void AdjustCamera::serialize(engine::Archive& ar) {
  ar("mainCamera", mainCamera);
  ar("target", target);
}

}  // namespace VornCore
