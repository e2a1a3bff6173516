#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/camera/DynamicCameraData.h"

namespace VornCore {

// Widens the virtual camera's field of view once a level is loaded so that the terrain's left
// edge, with a margin, stays in view (it never narrows it), and applies the terrain's framing
// offsets to the camera's pose.
class DynamicCamera : public engine::Component {
 public:
  void adjustCamera();

  void serialize(engine::Archive& ar) override;

  engine::Ref<engine::VirtualCamera> virtualCamera;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void onLevelLoaded(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);

  bool _isActive = false;
  bool _updateActive = false;
  float _offset = 5.f;
  float _originalFOV = 0.f;
  engine::Vector3 _originalEuler;
  engine::Vector3 _originalPosition;
  engine::Ref<DynamicCameraData> _cameraData;
};

}  // namespace VornCore
