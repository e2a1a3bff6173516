/*
 * Turns pointer events from a trigger into a stick direction, angle and state. Start derives the
 * sizes and registers the listeners; a press then records the owning pointer and the origin, drags
 * from that pointer are measured against the origin, and a release clears the ownership and hides
 * the stick. The origin is kept in the pointer's coordinates, while the base is placed in world
 * space.
 */
#include "framework/ui/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

void sizeSquare(engine::Image& image, float size) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&image.transform());
  if (!rect) return;
  // Both anchors share one corner, so the offsets set next give the size directly, independent of
  // the parent's size.
  rect->setAnchors({0.f, 0.f}, {0.f, 0.f});
  rect->setOffsetMin({0.f, 0.f});
  rect->setOffsetMax({size, size});
  rect->setPivot({0.5f, 0.5f});
}

}  // namespace

void VirtualJoystick::start() {
  // Returning here leaves no listener registered, so an incompletely set up stick never reacts to
  // the pointer.
  if (!parent || !canvasScaler || !joystick || !joystickInside) {
    engine::Log::error("VirtualJoystick on '" + gameObject().name() +
                       "': parent, canvasScaler, joystick and joystickInside must all be set");
    return;
  }
  engine::Vector2 reference = canvasScaler->referenceResolution;
  // With a 1080 x 1920 reference and the default ratios, m is 1080, the base 216, the knob 108 and
  // the dead zone 21.6.
  float m = std::min(reference.x, reference.y);
  joystickSize = screenRatio * m;
  insideSize = insideRatio * joystickSize;
  deadZoneSize = deadZoneRatio * joystickSize;
  maxDistance = followDistanceScreenRatio * m;
  sizeSquare(*joystick, joystickSize);
  sizeSquare(*joystickInside, insideSize);

  // The trigger may outlive this component: each callback checks that it still exists.
  engine::Ref<VirtualJoystick> self(this);
  auto forward = [self](void (VirtualJoystick::*handler)(engine::PointerEventData&)) {
    return [self, handler](engine::PointerEventData& data) {
      if (VirtualJoystick* live = self.get()) (live->*handler)(data);
    };
  };
  parent->addListener(engine::EventTriggerType::PointerDown, forward(&VirtualJoystick::onPointerDown));
  parent->addListener(engine::EventTriggerType::PointerUp, forward(&VirtualJoystick::onPointerUp));
  parent->addListener(engine::EventTriggerType::Drag, forward(&VirtualJoystick::onDrag));
  showStick(false);
  // The gap between base and knob radius: (216 - 108) / 2 = 54, at which the knob's edge touches
  // the base's edge.
  insideMaxDistance = joystickSize * (1.f - insideRatio) * 0.5f;
}

void VirtualJoystick::showStick(bool visible) {
  if (joystick) joystick->gameObject().setActive(visible);
  if (joystickInside) joystickInside->gameObject().setActive(visible);
}

void VirtualJoystick::onPointerDown(engine::PointerEventData& data) {
  showStick(true);
  startId = data.pointerId;
  setStartPosition(data.position);
  state = VirtualJoystickState::DEAD_ZONE;
}

void VirtualJoystick::setStartPosition(engine::Vector2 pos) {
  engine::Vector3 world{pos.x, pos.y, 0.f};
  // Without a camera, the pointer position is used as the world position unchanged.
  if (uiCamera) world = uiCamera->screenToWorldPoint(world);
  if (joystick) joystick->transform().setPosition(world);
  // Centres the knob on the base; a drag that gets here moves it out again at its end.
  if (joystickInside) joystickInside->transform().setLocalPosition(engine::Vector3{});
  startPosition = pos;
}

void VirtualJoystick::onDrag(engine::PointerEventData& data) {
  if (data.pointerId != startId || state == VirtualJoystickState::INACTIVE) return;
  engine::Vector2 delta = data.position - startPosition;
  float distance = delta.magnitude();
  // The threshold avoids dividing by zero when the pointer is still at the origin; the direction
  // is then zero.
  engine::Vector2 unit = distance > 0.00001f ? delta / distance : engine::Vector2{};
  // Pulls the origin along so that it trails the pointer by exactly maxDistance: with a limit of
  // 100, a pointer 150 away moves it by 50.
  if (distance > maxDistance) setStartPosition(data.position - unit * maxDistance);
  // Set inside the dead zone too, so a reader that wants to ignore small movements must check the
  // state.
  direction = unit;

  engine::Vector2 offset = delta;
  if (distance > insideMaxDistance) {
    // The knob stops at its limit while the pointer goes on; the direction is unaffected.
    offset = unit * insideMaxDistance;
    state = VirtualJoystickState::ACTIVE;
  } else {
    state = distance < deadZoneSize ? VirtualJoystickState::DEAD_ZONE : VirtualJoystickState::ACTIVE;
  }
  // In degrees, 0 along positive x and 90 along positive y; a zero offset gives 0.
  angle = std::atan2(offset.y, offset.x) * kRadToDeg;
  if (joystickInside) joystickInside->transform().setLocalPosition({offset.x, offset.y, 0.f});
}

void VirtualJoystick::onPointerUp(engine::PointerEventData& data) {
  // Another finger lifting must not release the stick the owning finger still drags.
  if (startId != -1 && data.pointerId != startId) return;
  release();
}

void VirtualJoystick::forcePointerUp() { release(); }

void VirtualJoystick::release() {
  // -1 means that no pointer owns the stick; the INACTIVE state makes further drags return early
  // until the next press.
  startId = -1;
  state = VirtualJoystickState::INACTIVE;
  direction = {};
  showStick(false);
}

void VirtualJoystick::serialize(engine::Archive& ar) {
  ar("parent", parent);
  ar("canvasScaler", canvasScaler);
  ar("joystick", joystick);
  ar("joystickInside", joystickInside);
  ar("screenRatio", screenRatio);
  ar("insideRatio", insideRatio);
  ar("deadZoneRatio", deadZoneRatio);
  ar("followDistanceScreenRatio", followDistanceScreenRatio);
  ar("uiCamera", uiCamera);
}
