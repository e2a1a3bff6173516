/*
 * Turns mouse drags and wheel turns into rotation, position and scale of its own transform each
 * frame. Right-drag movement is added to a pending rotation that is spent a fraction at a time,
 * while middle-drag panning takes effect at once. Button tracking runs before the drag checks, so
 * the frame of a press starts with zero movement.
 */
#include "game/debug/MouseDragOrbit.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/serial/Archive.h"

namespace {

// Where the last drag step of a button was: set on press, zero on release (zero means "not
// dragging", as a press exactly at the screen's corner is not a concern for a look-around tool).
void trackButton(const engine::Input& input, int button, engine::Vector3& last, engine::Vector3 mouse) {
  if (input.getMouseButtonDown(button)) last = mouse;
  if (input.getMouseButtonUp(button)) last = engine::Vector3::zero();
}

bool dragging(const engine::Input& input, int button, engine::Vector3 last) {
  return input.getMouseButton(button) && last != engine::Vector3::zero();
}

}  // namespace

void MouseDragOrbit::update() {
  const engine::Input& input = engine::Input::current();
  const engine::Vector2 m = input.mousePosition();
  const engine::Vector3 mouse{m.x, m.y, 0.f};
  engine::Transform& t = transform();

  trackButton(input, kRight, _lastMousePositionRight, mouse);
  trackButton(input, kMiddle, _lastMousePositionMid, mouse);

  if (dragging(input, kRight, _lastMousePositionRight)) {
    _needRotateX += (_lastMousePositionRight.x - mouse.x) * _rotateSpeedX;
    _needRotateY += (_lastMousePositionRight.y - mouse.y) * _rotateSpeedY;
    // Moving the reference up makes the next frame measure only new movement.
    _lastMousePositionRight = mouse;
  }
  if (dragging(input, kMiddle, _lastMousePositionMid)) {
    t.setPosition(t.position() + t.up() * (_panSpeed * (_lastMousePositionMid.y - mouse.y)));
    t.setPosition(t.position() + t.right() * (_panSpeed * (_lastMousePositionMid.x - mouse.x)));
    _lastMousePositionMid = mouse;
  }

  const float wheel = input.mouseScrollDelta().y;
  // Only the wheel's direction counts: one _zoomSpeed step per frame, however far it turned.
  if (wheel > 0.f) _currentScale += _zoomSpeed;
  if (wheel < 0.f) _currentScale -= _zoomSpeed;
  // std::clamp needs _zoomClamp.x to be no greater than _zoomClamp.y.
  _currentScale = std::clamp(_currentScale, _zoomClamp.x, _zoomClamp.y);

  // With a lerp of 0.1, a pending 20 degrees gives 2 now and leaves 18, then gives 1.8, and so on.
  // The share is per frame, so a higher frame rate eases out faster.
  const float stepX = _needRotateX * _rotateLerp;
  const float stepY = _needRotateY * _rotateLerp;
  engine::Vector3 euler = t.eulerAngles();
  euler.y += stepX;
  euler.x += stepY;
  t.setEulerAngles(euler);
  t.setLocalScale({_currentScale, _currentScale, _currentScale});
  _needRotateX -= stepX;
  _needRotateY -= stepY;
}

void MouseDragOrbit::serialize(engine::Archive& ar) {
  ar("_rotateSpeedX", _rotateSpeedX);
  ar("_rotateSpeedY", _rotateSpeedY);
  ar("_zoomSpeed", _zoomSpeed);
  ar("_panSpeed", _panSpeed);
  ar("_zoomClamp", _zoomClamp);
  ar("_rotateLerp", _rotateLerp);
}
