/*
 * Draws designer markers as flat 2D triangles on the screen: each shape's world points go through
 * the main camera and end up as triangles or a textured rectangle in the render context. Wire
 * shapes are reduced to DrawLine calls, with curves built from arcs of straight pieces, while the
 * solid cube, solid sphere and text label project their own points. Without a main camera nothing
 * appears, and points that are not in front of it drop the piece they belong to instead of being
 * clipped. The overlay pass asks the live drawers of the current scene to draw themselves, and
 * only while the enabled flag is set.
 */
#include "framework/extensions/GizmosExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiPainter.h"
#include "framework/extensions/GizmoDrawer.h"

namespace Vorn {

namespace {
// Full width in screen units; DrawLine puts half of it on each side of the line.
constexpr float kLineWidth = 2.f;
constexpr float kToRadians = std::numbers::pi_v<float> / 180.f;
// Used by the solid disc and by the wire sphere's rings. The rings need a count that divides 360
// evenly: 20 gives whole steps of 18 degrees, so the last point lands on the first.
constexpr int kSphereSegments = 20;

using engine::Quaternion;
using engine::Vector3;

// An unset rotation field holds all zeros; treat it as no turn rather than collapsing the shape.
Quaternion turn(Quaternion rotation) {
  return rotation == Quaternion{0.f, 0.f, 0.f, 0.f} ? Quaternion::identity() : rotation;
}

// The eight corners of a turned box, corner i taking +half on the axes of its bits 1, 2, 4.
std::array<Vector3, 8> boxCorners(Vector3 center, Vector3 size, Quaternion rotation) {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Corner 5 has bits 1 and 4 set, so it lies at +x, -y, +z. The face table in DrawCube and the
    // edge loop in DrawWireCube both depend on this numbering.
    Vector3 local{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y, (i & 4 ? 0.5f : -0.5f) * size.z};
    corners[std::size_t(i)] = center + rotation * local;
  }
  return corners;
}

// Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1 becomes 255.5, cut to 255. The clamp comes
// first because converting a float outside the byte's range is undefined.
std::uint8_t toByte(float channel) { return std::uint8_t(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f); }

// Points at radius along start, turning towards sweep, every step degrees from 0 while within angle.
void drawArc(engine::RenderContext& context, const GizmosExtensions::Frame& frame, Vector3 start, Vector3 sweep,
             float radius, float angle, float step, engine::Color color) {
  // A zero step would never advance the loop. arcStep yields zero for no segments and also for
  // small angles: 10 degrees in 20 segments is 0.5, which rounds to 0, so no arc is drawn.
  if (angle < 0.f || step < 1.f) return;
  Vector3 previous = frame.transformPoint(start * radius);
  // Steps from arcStep are whole degrees, which add up exactly in a float, so a full circle does
  // reach its closing point at 360.
  for (float a = 0.f; a <= angle; a += step) {
    // This stays on a circle only while start and sweep are perpendicular unit vectors: 0 degrees
    // gives start, 90 gives sweep.
    Vector3 next = frame.transformPoint((start * std::cos(a * kToRadians) + sweep * std::sin(a * kToRadians)) * radius);
    GizmosExtensions::DrawLine(context, previous, next, color);
    previous = next;
  }
}
}  // namespace

void GizmosExtensions::DrawLine(engine::RenderContext& context, Vector3 from, Vector3 to, engine::Color color) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  Vector3 a = camera->worldToScreenPoint(from);
  Vector3 b = camera->worldToScreenPoint(to);
  // One end at or behind the camera drops the whole line, since its projected position would be
  // meaningless.
  if (a.z <= 0.f || b.z <= 0.f) return;
  engine::Vector2 d{b.x - a.x, b.y - a.y};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // End-on: a square dot across the line's width.
  engine::Vector2 n{0.f, kLineWidth / 2.f};
  // Also keeps the division by length below away from zero.
  if (length < 1e-4f) {
    a.x -= kLineWidth / 2.f;
    b.x += kLineWidth / 2.f;
  } else {
    // The line's direction turned a quarter and scaled to half the width: for d = (10, 0) it is
    // (0, 1), giving edges one unit above and below.
    n = {-d.y / length * kLineWidth / 2.f, d.x / length * kLineWidth / 2.f};
  }
  const std::array<engine::Vertex2D, 4> quad{{{{a.x - n.x, a.y - n.y}, color, {}},
                                              {{b.x - n.x, b.y - n.y}, color, {}},
                                              {{b.x + n.x, b.y + n.y}, color, {}},
                                              {{a.x + n.x, a.y + n.y}, color, {}}}};
  context.drawTriangles(nullptr, quad, engine::kQuadIndices);
}

void GizmosExtensions::DrawCube(engine::RenderContext& context, Vector3 center, Vector3 size, Quaternion rotation,
                                engine::Color color) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  std::array<engine::Vertex2D, 8> screen;
  const std::array<Vector3, 8> corners = boxCorners(center, size, turn(rotation));
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Vector3 p = camera->worldToScreenPoint(corners[i]);
    // A single corner behind the camera hides the whole solid cube, whereas the wire cube loses
    // only the edges that touch such a corner.
    if (p.z <= 0.f) return;
    screen[i] = {{p.x, p.y}, color, {}};
  }
  // Two triangles for each of the six faces.
  static constexpr std::array<std::uint32_t, 36> kFaces{0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  context.drawTriangles(nullptr, screen, kFaces);
}

void GizmosExtensions::DrawSphere(engine::RenderContext& context, Vector3 center, float radius, engine::Color color) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  Vector3 c = camera->worldToScreenPoint(center);
  // Stepping sideways along the camera's right axis measures how large the radius appears at the
  // centre's depth, so the disc shrinks with distance.
  Vector3 rim = camera->worldToScreenPoint(center + camera->transform().right() * radius);
  if (c.z <= 0.f || rim.z <= 0.f) return;
  const float r = std::hypot(rim.x - c.x, rim.y - c.y);
  std::array<engine::Vertex2D, kSphereSegments + 1> fan;
  std::array<std::uint32_t, kSphereSegments * 3> indices;
  fan[0] = {{c.x, c.y}, color, {}};
  for (int i = 0; i < kSphereSegments; ++i) {
    float a = 2.f * std::numbers::pi_v<float> * float(i) / float(kSphereSegments);
    fan[std::size_t(i) + 1] = {{c.x + r * std::cos(a), c.y + r * std::sin(a)}, color, {}};
    indices[std::size_t(i) * 3] = 0;
    indices[std::size_t(i) * 3 + 1] = std::uint32_t(i + 1);
    // The modulo closes the fan: the last triangle, i = 19, joins rim vertex 20 back to vertex 1,
    // as vertex 0 is the centre.
    indices[std::size_t(i) * 3 + 2] = std::uint32_t((i + 1) % kSphereSegments + 1);
  }
  context.drawTriangles(nullptr, fan, indices);
}

void GizmosExtensions::DrawWireCube(engine::RenderContext& context, Vector3 center, Vector3 size, Quaternion rotation,
                                    engine::Color color) {
  const std::array<Vector3, 8> corners = boxCorners(center, size, turn(rotation));
  // The twelve edges join corners that differ in one axis bit.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) DrawLine(context, corners[std::size_t(i)], corners[std::size_t(i | bit)], color);
}

void GizmosExtensions::DrawWireSphere(engine::RenderContext& context, Vector3 center, float radius,
                                      Quaternion rotation, engine::Color color) {
  // Must happen before the products below: an all-zero rotation times any plane is all zeros
  // again, and all three rings would then fall into the same plane.
  rotation = turn(rotation);
  for (Quaternion plane : {Quaternion::identity(), Quaternion::euler(90.f, 0.f, 0.f), Quaternion::euler(0.f, 0.f, 90.f)})
    DrawWireCircle(context, center, radius, rotation * plane, color, kSphereSegments);
}

void GizmosExtensions::DrawArrow(engine::RenderContext& context, Vector3 from, Vector3 to, engine::Color color,
                                 float arrowHeadLength, float arrowHeadAngle) {
  DrawLine(context, from, to, color);
  // The looking frame along from -> to, upright where it can be.
  Vector3 forward = (to - from).normalized();
  // Equal end points have no direction, so the head falls back to the world's forward axis.
  if (forward == Vector3::zero()) forward = Vector3::forward();
  Vector3 right = Vector3::cross(Vector3::up(), forward).normalized();
  // An arrow pointing straight up or down is parallel to up, which makes the cross product zero;
  // any sideways axis serves then.
  if (right == Vector3::zero()) right = Vector3::right();
  // Angles around 180 make both strokes run back from the tip. With a head angle of 20, yaw 200
  // goes 0.94 back and 0.34 to the left, and yaw 160 mirrors it to the right.
  for (float yaw : {180.f + arrowHeadAngle, 180.f - arrowHeadAngle}) {
    Vector3 head = right * std::sin(yaw * kToRadians) + forward * std::cos(yaw * kToRadians);
    DrawLine(context, to, to + head * arrowHeadLength, color);
  }
}

// Whole degrees per piece, so the number of pieces can differ from segments: 90 in 20 is 4.5,
// rounded to 4, and the arc's last point is at 88.
float GizmosExtensions::arcStep(float angle, int segments) {
  // nearbyint keeps the default rounding mode: halves go to the even neighbour.
  return segments > 0 ? std::nearbyint(angle / float(segments)) : 0.f;
}

void GizmosExtensions::DrawWireArc(engine::RenderContext& context, const Frame& frame, float radius, float angle,
                                   int segments, engine::Color color) {
  // The arc lies in the frame's forward-right plane, beginning at forward and turning towards
  // right.
  drawArc(context, frame, Vector3::forward(), Vector3::right(), radius, angle, arcStep(angle, segments), color);
}

void GizmosExtensions::DrawWireArc(engine::RenderContext& context, Vector3 center, float radius, float angle,
                                   Quaternion rotation, engine::Color color, int segments) {
  DrawWireArc(context, Frame{center, turn(rotation)}, radius, angle, segments, color);
}

void GizmosExtensions::DrawWireArc(engine::RenderContext& context, Vector3 center, float radius, float angle,
                                   int segments, Quaternion rotation, Vector3 centerOfRotation, engine::Color color) {
  rotation = turn(rotation);
  // The centre orbits the pivot and the arc turns with it. A half turn about up with centre (3, 0,
  // 0) and pivot (1, 0, 0) moves the centre to (-1, 0, 0).
  DrawWireArc(context, Frame{centerOfRotation + rotation * (center - centerOfRotation), rotation}, radius, angle,
              segments, color);
}

void GizmosExtensions::DrawWireCircle(engine::RenderContext& context, Vector3 center, float radius,
                                      Quaternion rotation, engine::Color color, int segments) {
  DrawWireArc(context, center, radius, 360.f, rotation, color, segments);
}

void GizmosExtensions::DrawWireCylinder(engine::RenderContext& context, Vector3 center, float radius, float height,
                                        Quaternion rotation, engine::Color color) {
  // The frame below uses the rotation directly, so an unset one has to be replaced here and not
  // just inside the circle calls.
  rotation = turn(rotation);
  const Frame frame{center, rotation};
  const Vector3 half = Vector3::up() * (height * 0.5f);
  for (Vector3 side : {Vector3::right(), Vector3::left(), Vector3::forward(), Vector3::back()})
    DrawLine(context, frame.transformPoint(side * radius - half), frame.transformPoint(side * radius + half), color);
  DrawWireCircle(context, frame.transformPoint(half), radius, rotation, color);
  DrawWireCircle(context, frame.transformPoint(-half), radius, rotation, color);
}

void GizmosExtensions::DrawWireCapsule(engine::RenderContext& context, Vector3 center, float radius, float height,
                                       Quaternion rotation, engine::Color color) {
  rotation = turn(rotation);
  // Height includes both round ends: height 4 with radius 1 leaves a body of 2, cap centres 1 from
  // the middle and tips at 2. A height of at most twice the radius leaves no body, and the caps
  // meet as a sphere.
  const float body = std::max(height - 2.f * radius, 0.f);
  DrawWireCylinder(context, center, radius, body, rotation, color);
  const float step = arcStep(180.f, 20);
  for (float end : {1.f, -1.f}) {
    // The cap frame keeps the capsule's rotation, so the arc axes below are given in local
    // directions; negating up makes the lower cap bulge downwards.
    const Frame cap{center + rotation * Vector3::up() * (end * body * 0.5f), rotation};
    // Half circles from one side over the end to the other, in the two upright planes.
    drawArc(context, cap, Vector3::right(), Vector3::up() * end, radius, 180.f, step, color);
    drawArc(context, cap, Vector3::forward(), Vector3::up() * end, radius, 180.f, step, color);
  }
}

void GizmosExtensions::DrawText(engine::RenderContext& context, std::string_view text, Vector3 pos,
                                engine::Color textColor, engine::Color backgroundColor, int fontSize, int padding) {
  engine::Camera* camera = engine::Camera::main();
  engine::FontLibrary& fonts = engine::FontLibrary::current();
  if (!camera || text.empty() || !fonts.available()) return;
  Vector3 screen = camera->worldToScreenPoint(pos);
  if (screen.z <= 0.f) return;
  // Negative padding would place the text outside its own bitmap.
  padding = std::max(padding, 0);
  engine::UiBitmap label;
  // A text 40 wide with a line skip of 18 and padding 4 gives a 48 by 26 label.
  label.width = fonts.measure(text, fontSize, false) + 2 * padding;
  label.height = fonts.lineSkip(fontSize) + 2 * padding;
  if (label.width <= 0 || label.height <= 0) return;
  // The background is the bitmap's fill; the text blends over it.
  const std::array<std::uint8_t, 4> fill{toByte(backgroundColor.r), toByte(backgroundColor.g),
                                         toByte(backgroundColor.b), toByte(backgroundColor.a)};
  // Four bytes per pixel, filled before the text is drawn because the text blends with what is
  // already there.
  label.rgba.resize(std::size_t(label.width) * std::size_t(label.height) * 4);
  for (std::size_t i = 0; i < label.rgba.size(); i += 4) std::copy(fill.begin(), fill.end(), label.rgba.begin() + std::ptrdiff_t(i));
  fonts.draw(text, fontSize, false, textColor, label, padding, padding);
  std::shared_ptr<engine::Texture> texture = engine::Texture::fromPixels(label.width, label.height, label.rgba);
  if (!texture) return;
  const float w = float(label.width), h = float(label.height);
  // The projected point becomes the middle of the label; its size is in screen units and does not
  // change with distance.
  context.drawTexture(*texture, {screen.x - w / 2.f, screen.y - h / 2.f, w, h});
}

void GizmosExtensions::drawOverlay(engine::RenderContext& context) {
  // The check for a current scene has to precede the current() call below.
  if (!_enabled || !engine::SceneRuntime::hasCurrent()) return;
  for (GizmoDrawer* drawer : engine::SceneRuntime::current().findObjectsOfType<GizmoDrawer>()) drawer->drawGizmos(context);
}

}  // namespace Vorn
