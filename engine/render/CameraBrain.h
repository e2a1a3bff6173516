#pragma once

#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// Sits beside the rendering Camera. Every frame, after all other late updates (the camera-rig
// step, before drawing), it copies the live virtual camera's world position, world rotation and
// lens field of view onto its object and camera, without blending. With no live virtual camera
// the camera stays where it is.
class CameraBrain : public Component {
 public:
  // Later than every other late update.
  static constexpr int kExecutionOrder = 100000;
  int executionOrder() const override { return kExecutionOrder; }

  // The virtual camera copied at the last late update; empty before the first or when none was live.
  VirtualCamera* activeVirtualCamera() const { return _active.get(); }
  // Copies the live virtual camera now (the late update calls this).
  void apply();

 protected:
  void lateUpdate() override { apply(); }

 private:
  Ref<VirtualCamera> _active;
};

}  // namespace engine
