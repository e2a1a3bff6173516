#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class CanvasScaler;
class EventTrigger;
class Image;
struct PointerEventData;
}  // namespace engine

enum class VirtualJoystickState : std::int32_t { INACTIVE = 0, DEAD_ZONE = 1, ACTIVE = 2 };

// An on-screen stick: a press shows the base under the finger, dragging moves the knob within the
// base and gives a direction; beyond maxDistance the base follows the finger. Sizes come from the
// shorter side of the canvas scaler's reference resolution. The knob sits in the base's space.
class VirtualJoystick : public engine::Component {
 public:
  engine::Ref<engine::EventTrigger> parent;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Image> joystick;
  engine::Ref<engine::Image> joystickInside;
  float screenRatio = 0.2f;
  float insideRatio = 0.5f;
  float deadZoneRatio = 0.1f;
  float followDistanceScreenRatio = 100.f;
  engine::Ref<engine::Camera> uiCamera;

  float joystickSize = 0.f;
  float insideSize = 0.f;
  float deadZoneSize = 0.f;
  float maxDistance = 0.f;
  engine::Vector2 direction;
  float angle = 0.f;
  VirtualJoystickState state = VirtualJoystickState::INACTIVE;
  engine::Vector2 startPosition;
  int startId = -1;
  float insideMaxDistance = 0.f;

  void onPointerDown(engine::PointerEventData& data);
  void onPointerUp(engine::PointerEventData& data);
  void onDrag(engine::PointerEventData& data);
  void forcePointerUp();
  void setStartPosition(engine::Vector2 pos);

  void serialize(engine::Archive& ar) override;

 protected:
  void start() override;

 private:
  void release();
  void showStick(bool visible);
};
