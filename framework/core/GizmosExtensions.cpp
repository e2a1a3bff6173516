/*
 * Draws designer markers over the frame as flat screen lines. drawOverlay() finds the markers in
 * the current scene and hands them to the box and circle routines, which break each shape into
 * segments for DrawLine(). DrawLine() projects both ends through the main camera and draws a thin
 * quad, so without a main camera nothing appears.
 */
#include "framework/core/GizmosExtensions.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/core/TargetPoint.h"
#include "framework/core/TargetRect.h"

namespace Vorn {

namespace {
constexpr float kLineWidth = 2.f;
}

void GizmosExtensions::DrawLine(engine::RenderContext& context, engine::Vector3 from, engine::Vector3 to,
                                engine::Color color) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 a = camera->worldToScreenPoint(from);
  engine::Vector3 b = camera->worldToScreenPoint(to);
  // A line with either end level with or behind the camera is dropped whole, not clipped, so a box
  // the camera stands in shows only some edges.
  if (a.z <= 0.f || b.z <= 0.f) return;
  engine::Vector2 d{b.x - a.x, b.y - a.y};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A line seen end-on shrinks to a point, and dividing by its length below would blow up.
  if (length < 1e-4f) return;
  // Perpendicular to the line and half the width long: for d = (10, 0) it is (0, 1), so the quad
  // reaches 1 to each side and is 2 wide.
  engine::Vector2 n{-d.y / length * kLineWidth / 2.f, d.x / length * kLineWidth / 2.f};
  // The corners go round the rectangle in order, along one side and back along the other.
  const std::array<engine::Vertex2D, 4> quad{{{{a.x - n.x, a.y - n.y}, color, {}},
                                              {{b.x - n.x, b.y - n.y}, color, {}},
                                              {{b.x + n.x, b.y + n.y}, color, {}},
                                              {{a.x + n.x, a.y + n.y}, color, {}}}};
  context.drawTriangles(nullptr, quad, engine::kQuadIndices);
}

void GizmosExtensions::DrawWireCube(engine::RenderContext& context, engine::Vector3 center, engine::Vector3 size,
                                    engine::Quaternion rotation, engine::Color color) {
  std::array<engine::Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks a side on one axis. For i = 5 and size (5, 1, 3), bits 1 and 4 are set,
    // giving (2.5, -0.5, 1.5).
    engine::Vector3 local{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                          (i & 4 ? 0.5f : -0.5f) * size.z};
    corners[std::size_t(i)] = center + rotation * local;
  }
  // The twelve edges join corners that differ in one axis bit.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) DrawLine(context, corners[std::size_t(i)], corners[std::size_t(i | bit)], color);
}

void GizmosExtensions::DrawWireCircle(engine::RenderContext& context, engine::Vector3 center, float radius,
                                      engine::Quaternion rotation, engine::Color color, int segments) {
  if (segments <= 0) return;
  // Whole degrees add up exactly in float, so a step that divides 360 closes the ring: 20 segments
  // give 18 degrees and 20 lines.
  float step = std::nearbyint(360.f / float(segments));
  // From 720 segments up the step rounds to 0, and the loop below would never advance.
  if (step < 1.f) return;
  constexpr float toRadians = std::numbers::pi_v<float> / 180.f;
  // In the circle's frame the ring lies in the x-z plane; turned by default to face the camera.
  engine::Vector3 previous = center + rotation * engine::Vector3{0.f, 0.f, radius};
  // The end value is included, because the line that arrives at 360 degrees joins the ring to its
  // start.
  for (float a = step; a <= 360.f; a += step) {
    engine::Vector3 next =
        center + rotation * engine::Vector3{std::sin(a * toRadians) * radius, 0.f, std::cos(a * toRadians) * radius};
    DrawLine(context, previous, next, color);
    previous = next;
  }
}

void GizmosExtensions::drawOverlay(engine::RenderContext& context) {
  // The flag comes first, so a switched-off overlay costs no scene search, and hasCurrent() is
  // asked before current() is used.
  if (!_enabled || !engine::SceneRuntime::hasCurrent()) return;
  engine::SceneRuntime& runtime = engine::SceneRuntime::current();
  // Boxes take position and rotation from the transform but their size from the marker, so the
  // object's scale plays no part.
  for (VornCore::TargetRect* rect : runtime.findObjectsOfType<VornCore::TargetRect>())
    DrawWireCube(context, rect->worldPosition(), rect->size(), rect->transform().rotation(), rect->gizmoColor());
  // Facing the camera: the x-z ring turned upright.
  engine::Quaternion facing = engine::Quaternion::euler({90.f, 0.f, 0.f});
  // Points share one fixed rotation, so their own rotation does not affect the ring.
  for (TargetPoint* point : runtime.findObjectsOfType<TargetPoint>())
    DrawWireCircle(context, point->worldPosition(), point->gizmoRadius(), facing, point->gizmoColor());
}

}  // namespace Vorn
