#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

// A look-around helper for inspecting an object: drag with the right button to orbit, with the
// middle button to pan, and turn the wheel to zoom (the object's own scale). The rotation eases
// out over several frames after the drag ends.
class MouseDragOrbit : public engine::Component {
 public:
  float currentScale() const { return _currentScale; }
  engine::Vector2 pendingRotation() const { return {_needRotateX, _needRotateY}; }

  void serialize(engine::Archive& ar) override;

 protected:
  void update() override;

 private:
  static constexpr int kRight = 1;
  static constexpr int kMiddle = 2;

  float _rotateSpeedX = 0.2f;
  float _rotateSpeedY = 0.2f;
  float _zoomSpeed = 0.1f;
  float _panSpeed = 0.01f;
  engine::Vector2 _zoomClamp{0.5f, 3.f};
  float _rotateLerp = 0.1f;
  engine::Vector3 _lastMousePositionRight;
  engine::Vector3 _lastMousePositionMid;
  float _needRotateX = 0.f;
  float _needRotateY = 0.f;
  float _currentScale = 1.f;
};
