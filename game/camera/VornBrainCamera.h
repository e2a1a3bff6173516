/*
 * Pairs a serialized camera kind with the Camera found on the same object, looked up once on awake
 * and handed out from then on.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/serial/Archive.h"
#include "game/camera/CameraType.h"

namespace VornCore {

// Marks a rendering camera with its kind.
class VornBrainCamera : public engine::Component {
 public:
  // Switches the whole game object, so everything else on it goes on or off with the camera.
  void activate() { gameObject().setActive(true); }
  void deactivate() { gameObject().setActive(false); }
  BrainCameraType type() const { return _type; }
  // Null before awake has run, or when the object carries no Camera.
  engine::Camera* camera() const { return _camera.get(); }

  void serialize(engine::Archive& ar) override { ar("_type", _type); }

 protected:
  void awake() override { _camera = getComponent<engine::Camera>(); }

 private:
  BrainCameraType _type = BrainCameraType::Base;
  engine::Ref<engine::Camera> _camera;
};

}  // namespace VornCore
