/*
 * Fits a virtual camera to the terrain when a level is loaded. awake records the starting pose,
 * and adjustCamera later builds each new pose from it, so framing offsets replace the previous
 * ones instead of adding up. The field of view works differently: it starts from the lens's
 * current value, so a widening carries over to the next adjustment.
 */
#include "game/camera/DynamicCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"

using Vorn::VornExtensions;

namespace VornCore {

void DynamicCamera::awake() {
  _originalEuler = transform().eulerAngles();
  _originalPosition = transform().position();
  if (engine::VirtualCamera* rig = virtualCamera.get()) _originalFOV = rig->lens.fieldOfView;
}

void DynamicCamera::onEnable() { VornExtensions::addListener(this, Events::LEVEL_LOADED, &DynamicCamera::onLevelLoaded); }

void DynamicCamera::onDisable() {
  VornExtensions::removeListener(this, Events::LEVEL_LOADED, &DynamicCamera::onLevelLoaded);
}

void DynamicCamera::onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  // The flag gates only the event; calling adjustCamera directly ignores it.
  if (!_isActive) {
    engine::Log::warning("[DynamicCamera::onLevelLoaded] isActive is false, wont be executed!");
    return;
  }
  adjustCamera();
}

void DynamicCamera::adjustCamera() {
  engine::VirtualCamera* rig = virtualCamera.get();
  if (!rig) return;
  float fov = rig->lens.fieldOfView;
  // Searches only while the reference is empty, so one set in content wins.
  if (!_cameraData) _cameraData = gameObject().runtime().findObjectOfType<DynamicCameraData>();
  DynamicCameraData* data = _cameraData.get();
  if (!data) {
    engine::Log::warning("[DynamicCamera::adjustCamera] DynamicCameraData cannot be found on Scene!");
    return;
  }
  if (const engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 edge{data->leftBottom.x - _offset, data->leftBottom.y, data->leftBottom.z};
    // A viewport x of 0 gives back fov itself. With fov 60, x = -0.1 gives 60 * 0.6 * 2 = 72 and
    // widens the view; x = 0.1 gives 48, which is ignored.
    float candidate = fov * (0.5f - camera->worldToViewportPoint(edge).x) * 2.f;
    if (candidate > fov) rig->lens.fieldOfView = candidate;
  }
  rig->transform().setPosition(_originalPosition + engine::Vector3{0.f, 0.f, 1.f} * data->forwardOffset);
  rig->transform().setEulerAngles(_originalEuler + data->eulerOffset);
}

void DynamicCamera::serialize(engine::Archive& ar) {
  ar("virtualCamera", virtualCamera);
  ar("_isActive", _isActive);
  ar("_updateActive", _updateActive);
  ar("_offset", _offset);
  ar("_cameraData", _cameraData);
}

}  // namespace VornCore
