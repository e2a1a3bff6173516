/*
 * Tests polygons against what Box2D accepts and cuts concave ones into triangles. The functions
 * expect counter-clockwise points and close the loop by wrapping the index past the last one.
 */
#include "engine/physics2d/internal/PolygonPieces.h"

#include <cstddef>

namespace engine {

bool usablePolygon(const b2Vec2* points, int count) {
  float area = 0.f;
  for (int i = 0; i < count; ++i) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % count];
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) return false;
    // Sums twice the signed area: a counter-clockwise unit square gives 2, a clockwise one -2,
    // which fails the test below.
    area += b2Cross(a, b);
  }
  return area * 0.5f > b2_linearSlop * b2_linearSlop;
}

bool isConvex(const std::vector<b2Vec2>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % points.size()];
    const b2Vec2& c = points[(i + 2) % points.size()];
    if (b2Cross(b - a, c - b) <= 0.f) return false;
  }
  return true;
}

std::vector<std::array<b2Vec2, 3>> earClip(std::vector<b2Vec2> pts) {
  std::vector<std::array<b2Vec2, 3>> out;
  auto cross = [](b2Vec2 a, b2Vec2 b, b2Vec2 c) { return b2Cross(b - a, c - a); };
  // Limits the search to n * n + 8 tries, 33 for five points, so it ends even if no corner
  // qualifies.
  std::size_t guard = pts.size() * pts.size() + 8;
  std::size_t i = 0;
  while (pts.size() > 3 && guard-- > 0) {
    std::size_t n = pts.size();
    b2Vec2 a = pts[(i + n - 1) % n], b = pts[i % n], c = pts[(i + 1) % n];
    bool ear = cross(a, b, c) > 0.f;
    for (std::size_t k = 0; ear && k < n; ++k) {
      b2Vec2 p = pts[k];
      if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
      // A point on the triangle's border blocks the ear too, not just one strictly inside.
      if (cross(a, b, p) >= 0.f && cross(b, c, p) >= 0.f && cross(c, a, p) >= 0.f) ear = false;
    }
    if (ear) {
      out.push_back({a, b, c});
      pts.erase(pts.begin() + std::ptrdiff_t(i % n));
    } else {
      ++i;
    }
  }
  if (pts.size() == 3) out.push_back({pts[0], pts[1], pts[2]});
  return out;
}

}  // namespace engine
