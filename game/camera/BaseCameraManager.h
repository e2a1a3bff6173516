/*
 * Keeps one set of virtual cameras in two forms, a list by priority and a map by type, and tracks
 * which one is active. initalize fills both from the scene and must run before switchCamera or
 * bringVirtualCamera, which throw for a type missing from the map. switchCamera passes the active
 * state from one camera to another, while bringVirtualCamera only looks one up and changes
 * nothing.
 */
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "framework/app/BaseSingleton.h"
#include "game/camera/BaseVornVirtualCamera.h"

namespace Vorn {

// Collects the scene's virtual cameras by type at initalize and keeps exactly one of them on:
// the one with the highest priority first, then whichever switchCamera asks for. An unknown type
// is a programming error and throws. TSelf is the concrete manager (the singleton's class);
// TCameraType needs a toString(TCameraType) found by argument lookup.
template <class TCameraType, class TSelf>
class BaseCameraManager : public BaseSingleton<TSelf> {
 public:
  using VirtualCameraType = BaseVornVirtualCamera<TCameraType>;

  void initalize() {
    engine::SceneRuntime& runtime = this->gameObject().runtime();
    _brains.clear();
    for (engine::Camera* camera : runtime.template findObjectsOfType<engine::Camera>(true)) _brains.emplace_back(camera);
    _cameraBrain = runtime.template findObjectOfType<engine::CameraBrain>(true);
    _cachedDict.clear();
    _virtualCameras.clear();
    for (VirtualCameraType* camera : runtime.template findObjectsOfType<VirtualCameraType>()) {
      _virtualCameras.emplace_back(camera);
      // If two cameras share a type, the later one found replaces the earlier in the map, though
      // both stay in the list and either can start as active.
      _cachedDict[camera->type()] = camera;
    }
    // Stable sorting keeps scan order among equals: found with priorities 10, 20, 20, the first 20
    // ends up in front and becomes the starting camera.
    std::stable_sort(_virtualCameras.begin(), _virtualCameras.end(),
                     [](const engine::Ref<VirtualCameraType>& a, const engine::Ref<VirtualCameraType>& b) {
                       return a->getCameraPriority() > b->getCameraPriority();
                     });
    // The scene may have several rigs on, so all go off before one is turned on. With no cameras
    // found, the active one is null.
    deactivateVirtualCameras();
    _activeCamera = _virtualCameras.empty() ? nullptr : _virtualCameras.front().get();
    if (VirtualCameraType* active = _activeCamera.get()) active->activate();
    engine::Log::info("[BaseCameraManager::initialize()]");
  }

  void switchCamera(TCameraType type) {
    auto found = _cachedDict.find(type);
    // The second test catches a camera destroyed since the scan. Throwing before anything is
    // switched leaves the current camera on.
    if (found == _cachedDict.end() || !found->second)
      throw std::runtime_error("[BaseCameraManager::switchCamera] Type: '" + toString(type) +
                               "' could not be found in cached dictionary.");
    VirtualCameraType* next = found->second.get();
    if (next == _activeCamera.get()) return;
    if (VirtualCameraType* active = _activeCamera.get()) active->deactivate();
    next->activate();
    _activeCamera = next;
  }

  VirtualCameraType* bringVirtualCamera(TCameraType type) const {
    auto found = _cachedDict.find(type);
    if (found == _cachedDict.end() || !found->second)
      throw std::runtime_error("[BaseCameraManager::bringVirtualCamera] Type:'" + toString(type) +
                               "' could not be found in dictionary!");
    return found->second.get();
  }

  // Leaves _activeCamera as it was, so activeCamera() still names the last one chosen even while
  // several are on.
  void activateVirtualCameras() {
    for (const auto& camera : _virtualCameras)
      if (VirtualCameraType* c = camera.get()) c->activate();
  }
  void deactivateVirtualCameras() {
    for (const auto& camera : _virtualCameras)
      if (VirtualCameraType* c = camera.get()) c->deactivate();
  }

  VirtualCameraType* activeCamera() const { return _activeCamera.get(); }
  engine::CameraBrain* cameraBrain() const { return _cameraBrain.get(); }
  // Highest priority first.
  const std::vector<engine::Ref<VirtualCameraType>>& virtualCameras() const { return _virtualCameras; }

 private:
  engine::Ref<engine::CameraBrain> _cameraBrain;
  // Holds plain cameras despite its name; the brain itself is in _cameraBrain.
  std::vector<engine::Ref<engine::Camera>> _brains;
  std::vector<engine::Ref<VirtualCameraType>> _virtualCameras;
  std::map<TCameraType, engine::Ref<VirtualCameraType>> _cachedDict;
  engine::Ref<VirtualCameraType> _activeCamera;
};

}  // namespace Vorn
