#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A camera looks along its transform's forward (+z when unrotated) from its position.
// Screen points are in pixels with y growing upward and z the depth in world units in front
// of the camera; viewport points are the same over 0..1.
class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60.f;       // vertical, degrees
  float orthographicSize = 5.f;   // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  int depth = 0;                  // higher draws later (stacked overlay cameras)
  bool overlay = false;           // draws over the main camera without clearing
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
  int cullingMask = ~0;

  // The enabled camera tagged "MainCamera" (first found), or null.
  static Camera* main();

  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 worldToViewportPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  // Pixel size of the view (the screen).
  Vector2 pixelSize() const;
  float aspect() const;

  void serialize(Archive& ar) override;

 private:
  // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
  Vector2 halfExtentsAt(float depth) const;
};

}  // namespace engine
