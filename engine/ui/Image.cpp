/*
 * Builds an image's outline as a polygon in the unit square and draws it as a triangle fan. paint
 * gets the outline from fillShape, fits the rect to the sprite's aspect if wanted, maps the points
 * through the RectTransform and hands the result to the painter. Each outline point is both a
 * position within the rect and a texture coordinate, so a partial fill cuts the sprite off instead
 * of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/serial/Archive.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where a ray from the square's centre at angle (radians) leaves the unit square.
Vector2 edgePoint(float angle) {
  Vector2 d{std::cos(angle), std::sin(angle)};
  // The larger component decides which side is hit first: at 45 degrees both are 0.707, t is 0.707
  // and the point is (1, 1). A unit vector never has both at 0.
  float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return Vector2{0.5f, 0.5f} + d * t;
}

// Gives the centre, the sweep's start, the corners passed and its end. Origin 0, clockwise, amount
// 0.25 gives (0.5, 0.5), (0.5, 0), (0, 0) and (0, 0.5).
std::vector<Vector2> radialShape(int origin, bool clockwise, float amount) {
  static constexpr float kStart[] = {-0.5f * kPi, 0.f, 0.5f * kPi, kPi};  // bottom, right, top, left
  float start = kStart[std::clamp(origin, 0, 3)];
  float sweep = amount * 2.f * kPi * (clockwise ? -1.f : 1.f);
  std::vector<Vector2> corners;
  // Every square corner within one turn either way of the start, kept when inside the sweep.
  for (int k = -5; k <= 5; ++k) {
    float corner = kPi * 0.25f + kPi * 0.5f * float(k);
    float along = (corner - start) * (clockwise ? -1.f : 1.f);
    if (along > 0.f && along < std::abs(sweep)) corners.push_back(edgePoint(corner));
  }
  // The loop collects by rising angle, but a clockwise sweep meets the corners in falling order.
  if (clockwise) std::reverse(corners.begin(), corners.end());
  std::vector<Vector2> shape{{0.5f, 0.5f}, edgePoint(start)};
  shape.insert(shape.end(), corners.begin(), corners.end());
  shape.push_back(edgePoint(start + sweep));
  return shape;
}

}  // namespace

std::vector<Vector2> Image::fillShape(FillMethod method, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  // An empty shape makes paint return before drawing.
  if (amount <= 0.f) return {};
  // origin 0 fills from the left (or bottom), 1 from the right (or top).
  switch (method) {
    case FillMethod::Horizontal:
      return origin == 1 ? std::vector<Vector2>{{1.f - amount, 0.f}, {1.f - amount, 1.f}, {1.f, 1.f}, {1.f, 0.f}}
                         : std::vector<Vector2>{{0.f, 0.f}, {0.f, 1.f}, {amount, 1.f}, {amount, 0.f}};
    case FillMethod::Vertical:
      return origin == 1 ? std::vector<Vector2>{{0.f, 1.f - amount}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 1.f - amount}}
                         : std::vector<Vector2>{{0.f, 0.f}, {0.f, amount}, {1.f, amount}, {1.f, 0.f}};
    default:
      if (amount >= 1.f) return {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
      return radialShape(origin, clockwise, amount);
  }
}

UiSprite* Image::activeSprite() const {
  if (UiSprite* s = overrideSprite.get()) return s;
  return sprite.get();
}

float Image::preferredWidth() const {
  UiSprite* s = activeSprite();
  return s ? s->textureRect().width : 0.f;
}

float Image::preferredHeight() const {
  UiSprite* s = activeSprite();
  return s ? s->textureRect().height : 0.f;
}

void Image::paint(UiPainter& painter) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  std::vector<Vector2> shape = type == Type::Filled ? fillShape(fillMethod, fillOrigin, fillClockwise, fillAmount)
                                                    : fillShape(FillMethod::Horizontal, 0, true, 1.f);
  if (shape.size() < 3) return;

  Rect r = rt->rect();
  UiSprite* s = activeSprite();
  if (preserveAspect && s && s->textureRect().width > 0.f && s->textureRect().height > 0.f && r.height > 0.f) {
    float aspect = s->textureRect().width / s->textureRect().height;
    // A 200 by 100 rect with a square sprite narrows to 100, and x moves by 100 * pivot.x, so the
    // pivot point stays where it was.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * rt->pivot().x;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * rt->pivot().y;
      r.height = h;
    }
  }
  std::vector<UiVertex> vertices;
  vertices.reserve(shape.size());
  for (Vector2 uv : shape) {
    Vector3 world = rt->transformPoint({r.x + uv.x * r.width, r.y + uv.y * r.height, 0.f});
    vertices.push_back({{world.x, world.y}, uv});
  }
  std::vector<std::uint32_t> indices;
  // Four points give triangles 0 1 2 and 0 2 3. A radial shape past half a turn is concave, so its
  // centre must stay vertex 0.
  for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
  painter.drawSprite(s, vertices, indices, drawColor());
}

// overrideSprite is left out, so a swapped-in sprite isn't saved.
void Image::serialize(Archive& ar) {
  Graphic::serialize(ar);
  ar("sprite", sprite);
  ar("type", type);
  ar("fillMethod", fillMethod);
  ar("fillOrigin", fillOrigin);
  ar("fillClockwise", fillClockwise);
  ar("fillAmount", fillAmount);
  ar("preserveAspect", preserveAspect);
}

}  // namespace engine
