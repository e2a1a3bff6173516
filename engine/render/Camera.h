#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

// A camera looks along its transform's forward (+z when unrotated) from its position.
// Screen points are in pixels with y growing upward and z the depth in world units in front
// of the camera; viewport points are the same over 0..1.
//
// A camera with a target texture draws into it every frame instead of onto the screen, and its
// pixel size and aspect are the texture's.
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
  std::shared_ptr<RenderTexture> targetTexture;

  // The enabled camera tagged "MainCamera" (first found), or null.
  static Camera* main();

  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 worldToViewportPoint(Vector3 world) const;
  // The same for a view of the given width / height (an off-screen render of another shape).
  Vector3 worldToViewportPoint(Vector3 world, float viewAspect) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  // The ray from the near clip plane through a screen pixel (z ignored): from the eye outward
  // for a perspective camera, straight along forward for an orthographic one.
  Ray screenPointToRay(Vector3 screen) const;
  // Pixel size of the view: the target texture's, else the screen's.
  Vector2 pixelSize() const;
  // Width / height of the view: the one set with setAspect, else pixelSize()'s.
  float aspect() const;
  void setAspect(float aspect) { _aspect = aspect; }
  void resetAspect() { _aspect.reset(); }

  void serialize(Archive& ar) override;

 private:
  // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
  Vector2 halfExtentsAt(float depth, float viewAspect) const;

  std::optional<float> _aspect;
};

}  // namespace engine
