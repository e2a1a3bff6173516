/*
 * Works on triangles already in screen pixels. screenQuad tests whether six indices describe one
 * plain rectangle and gives up at the first condition that fails, leaving the caller its triangles
 * to draw. clipTriangle passes a polygon through keepInside once for each frame edge, then appends
 * what remains to the caller's buffers. Neither keeps state between calls, and both turn down
 * positions or texture coordinates that are not finite before doing arithmetic that relies on
 * them.
 */
#include "engine/render/ScreenGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

bool finite(const Vertex2D& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
}

Vertex2D lerp(const Vertex2D& a, const Vertex2D& b, float t) {
  return {a.position + (b.position - a.position) * t, Color::lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// One Sutherland-Hodgman pass: keeps the part of polygon where side(vertex) >= 0 (side is linear).
template <class Side>
void keepInside(std::vector<Vertex2D>& polygon, std::vector<Vertex2D>& out, Side side) {
  out.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex2D& a = polygon[i];
    const Vertex2D& b = polygon[(i + 1) % polygon.size()];
    float sa = side(a), sb = side(b);
    if (sa >= 0.f) out.push_back(a);
    // The edge crosses the boundary, so the crossing point joins the output. One side is >= 0 and
    // the other below it, so sa - sb cannot be zero; sa = 2 and sb = -6 give t = 0.25.
    if ((sa >= 0.f) != (sb >= 0.f)) out.push_back(lerp(a, b, sa / (sa - sb)));
  }
  polygon.swap(out);
}

}  // namespace

std::optional<ScreenQuad> screenQuad(std::span<const Vertex2D> vertices, std::span<const std::uint32_t, 6> indices) {
  std::array<std::uint32_t, 4> corners{};
  std::size_t count = 0;
  // Collects the distinct indices: 0, 1, 2, 0, 2, 3 gives corners 0, 1, 2, 3. A fifth distinct
  // index, or fewer than four, means no quad.
  for (std::uint32_t index : indices) {
    if (std::find(corners.begin(), corners.begin() + std::ptrdiff_t(count), index) != corners.begin() + std::ptrdiff_t(count))
      continue;
    if (count == 4) return std::nullopt;
    corners[count++] = index;
  }
  if (count != 4) return std::nullopt;
  const Vertex2D& first = vertices[corners[0]];
  if (!finite(first)) return std::nullopt;
  ScreenQuad quad{first.position, first.position, {}, {}, first.color};
  for (std::uint32_t c : corners) {
    const Vertex2D& v = vertices[c];
    if (!finite(v) || !(v.color == first.color)) return std::nullopt;
    quad.min = {std::min(quad.min.x, v.position.x), std::min(quad.min.y, v.position.y)};
    quad.max = {std::max(quad.max.x, v.position.x), std::max(quad.max.y, v.position.y)};
  }
  if (!(quad.min.x < quad.max.x && quad.min.y < quad.max.y)) return std::nullopt;
  // Each corner sits on one of the four rect corners, numbered by bit 0 = at max x, bit 1 = at max y.
  std::array<const Vertex2D*, 4> at{};
  for (std::uint32_t c : corners) {
    const Vertex2D& v = vertices[c];
    // Exact comparison works because min and max were copied from these same positions. A corner
    // of a tilted rectangle matches neither and is turned down.
    bool right = v.position.x == quad.max.x, top = v.position.y == quad.max.y;
    if ((!right && v.position.x != quad.min.x) || (!top && v.position.y != quad.min.y)) return std::nullopt;
    const Vertex2D*& slot = at[std::size_t(right) | (std::size_t(top) << 1)];
    // Four vertices with no slot taken twice fill all four slots, so the reads through at below
    // never meet a null.
    if (slot) return std::nullopt;
    slot = &v;
  }
  // Texture coordinates along the axes: u follows x only, v follows y only.
  if (at[0]->uv.x != at[2]->uv.x || at[1]->uv.x != at[3]->uv.x || at[0]->uv.y != at[1]->uv.y ||
      at[2]->uv.y != at[3]->uv.y)
    return std::nullopt;
  // Each triangle uses three corners, and the two share one diagonal: they halve the rect.
  auto cornersOf = [&](std::size_t triangle) {
    unsigned used = 0;
    for (std::size_t k = 0; k < 3; ++k)
      for (std::size_t slot = 0; slot < 4; ++slot)
        if (at[slot] == &vertices[indices[triangle * 3 + k]]) used |= 1u << slot;
    return used;
  };
  // Triangles over slots 0, 1, 3 and 0, 3, 2 give 0b1011 and 0b1101, which share 0b1001, the
  // diagonal from min to max. A triangle that repeats an index has fewer than three bits and
  // fails.
  unsigned a = cornersOf(0), b = cornersOf(1);
  bool halves = std::popcount(a) == 3 && std::popcount(b) == 3 && (a | b) == 0b1111u &&
                ((a & b) == 0b1001u || (a & b) == 0b0110u);
  if (!halves) return std::nullopt;
  quad.uvAtMin = at[0]->uv;
  quad.uvAtMax = at[3]->uv;
  return quad;
}

void clipTriangle(const std::array<Vertex2D, 3>& triangle, Vector2 size, std::vector<Vertex2D>& vertices,
                  std::vector<std::uint32_t>& indices) {
  if (!std::all_of(triangle.begin(), triangle.end(), finite)) return;
  auto inside = [&](const Vertex2D& v) {
    return v.position.x >= 0.f && v.position.x <= size.x && v.position.y >= 0.f && v.position.y <= size.y;
  };
  auto base = std::uint32_t(vertices.size());
  if (std::all_of(triangle.begin(), triangle.end(), inside)) {
    vertices.insert(vertices.end(), triangle.begin(), triangle.end());
    indices.insert(indices.end(), {base, base + 1, base + 2});
    return;
  }
  std::vector<Vertex2D> polygon(triangle.begin(), triangle.end()), scratch;
  keepInside(polygon, scratch, [](const Vertex2D& v) { return v.position.x; });
  keepInside(polygon, scratch, [&](const Vertex2D& v) { return size.x - v.position.x; });
  keepInside(polygon, scratch, [](const Vertex2D& v) { return v.position.y; });
  keepInside(polygon, scratch, [&](const Vertex2D& v) { return size.y - v.position.y; });
  // Nothing is appended for a triangle wholly beyond one edge, because that pass empties the
  // polygon.
  if (polygon.size() < 3) return;
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  // The clipped polygon is convex, so a fan from its first vertex covers it: five vertices give
  // three triangles.
  for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

}  // namespace engine
