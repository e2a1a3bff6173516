#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class RenderContext;
}

namespace Vorn {

// The designers' markers and wire shapes drawn over the frame through the main camera: a debug
// overlay that is off until switched on. A rotation given as the all-zero quaternion (an unset
// field) counts as no rotation. Arcs lie in their frame's x-z plane, starting on +z and turning
// towards +x.
class GizmosExtensions {
 public:
  // Where a shape is drawn: a position, a turn and a scale.
  struct Frame {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale = engine::Vector3::one();

    engine::Vector3 transformPoint(engine::Vector3 local) const {
      return position + rotation * engine::Vector3::scale(local, scale);
    }
  };

  GizmosExtensions() = delete;

  static bool enabled() { return _enabled; }
  static void setEnabled(bool on) { _enabled = on; }

  // Every live GizmoDrawer's markers, when enabled.
  static void drawOverlay(engine::RenderContext& context);

  // A line seen end-on shows as a dot of the line's width.
  static void DrawLine(engine::RenderContext& context, engine::Vector3 from, engine::Vector3 to, engine::Color color);
  // Solid shapes: a box's faces, and a sphere as the disc it shows the camera.
  static void DrawCube(engine::RenderContext& context, engine::Vector3 center, engine::Vector3 size,
                       engine::Quaternion rotation, engine::Color color);
  static void DrawSphere(engine::RenderContext& context, engine::Vector3 center, float radius, engine::Color color);
  static void DrawWireCube(engine::RenderContext& context, engine::Vector3 center, engine::Vector3 size,
                           engine::Quaternion rotation, engine::Color color);
  // Three great circles, one in each plane of the turned frame.
  static void DrawWireSphere(engine::RenderContext& context, engine::Vector3 center, float radius,
                             engine::Quaternion rotation, engine::Color color);
  // The line and two head lines back from `to`, turned arrowHeadAngle degrees either side.
  static void DrawArrow(engine::RenderContext& context, engine::Vector3 from, engine::Vector3 to, engine::Color color,
                        float arrowHeadLength = 0.25f, float arrowHeadAngle = 20.f);

  // The angle step of an arc in whole degrees: angle / segments rounded, halves to even.
  static float arcStep(float angle, int segments);
  // Nothing for a negative angle or a step that rounds below one degree.
  static void DrawWireArc(engine::RenderContext& context, engine::Vector3 center, float radius, float angle,
                          engine::Quaternion rotation, engine::Color color, int segments = 20);
  // The same arc with its frame turned by rotation about centerOfRotation.
  static void DrawWireArc(engine::RenderContext& context, engine::Vector3 center, float radius, float angle,
                          int segments, engine::Quaternion rotation, engine::Vector3 centerOfRotation,
                          engine::Color color);
  static void DrawWireArc(engine::RenderContext& context, const Frame& frame, float radius, float angle, int segments,
                          engine::Color color);
  static void DrawWireCircle(engine::RenderContext& context, engine::Vector3 center, float radius,
                             engine::Quaternion rotation, engine::Color color, int segments = 20);
  // Upright along the frame's y axis, centred on center.
  static void DrawWireCylinder(engine::RenderContext& context, engine::Vector3 center, float radius, float height,
                               engine::Quaternion rotation, engine::Color color);
  // height is the whole length, caps included; below 2 * radius it draws a sphere's outline.
  static void DrawWireCapsule(engine::RenderContext& context, engine::Vector3 center, float radius, float height,
                              engine::Quaternion rotation, engine::Color color);
  // One line of text centred on the point, over a background padded by `padding` pixels.
  static void DrawText(engine::RenderContext& context, std::string_view text, engine::Vector3 pos,
                       engine::Color textColor, engine::Color backgroundColor, int fontSize = 10, int padding = 2);

 private:
  static inline bool _enabled = false;
};

}  // namespace Vorn
