/*
 * Thins a closed integer contour and collects the stretches that need an edge collider. Execute
 * marks removable points through RamerDouglasPeucker, copies the rest with their GetMask bits,
 * then walks that ring and cuts it where neighbours share a bit. Both steps compare against the
 * current lower and upper points, so the caller must set these for the cell first.
 */
#include "game/terrain/BlockSimplification.h"

#include <cmath>

#include "game/terrain/VectorEx.h"

// A corner sets two bits: lower x with lower y gives 1 | 4 = 5, upper x with lower y gives 2 | 4 =
// 6, and the two share bit 4, so the side between them counts as border.
int BlockSimplification::GetMask(IntPoint p) const {
  int mask = 0;
  if (p.X == currentLowerPoint.X) mask |= 1;
  if (p.X == currentUpperPoint.X) mask |= 2;
  if (p.Y == currentLowerPoint.Y) mask |= 4;
  if (p.Y == currentUpperPoint.Y) mask |= 8;
  return mask;
}

void BlockSimplification::RamerDouglasPeucker(const IntPolygon& polygon, std::vector<int>& mask, int a, int b,
                                              int& removeCount) const {
  // The second half of each split loops instead of recursing, which bounds the depth.
  while (b - a >= 2) {
    const IntPoint& A = polygon[std::size_t(a)];
    const IntPoint& B = polygon[std::size_t(b)];
    std::int64_t dx = B.X - A.X, dy = B.Y - A.Y;
    float length = std::sqrt(float(dx * dx + dy * dy));
    float nx = float(-dy) / length;
    float ny = float(dx) / length;
    float c = nx * float(A.X) + ny * float(A.Y);
    auto distanceOf = [&](int i) {
      const IntPoint& P = polygon[std::size_t(i)];
      return std::abs(nx * float(P.X) + ny * float(P.Y) - c);
    };
    int maxIndex = a + 1;
    float maxDistance = distanceOf(maxIndex);
    for (int i = a + 2; i < b; ++i)
      if (float distance = distanceOf(i); distance > maxDistance) {  // the first of equal maxima wins
        maxDistance = distance;
        maxIndex = i;
      }
    // The split point becomes an end of both halves, so it is never marked.
    if (maxDistance > float(epsilon)) {
      RamerDouglasPeucker(polygon, mask, a, maxIndex, removeCount);
      a = maxIndex;
      continue;
    }
    for (int i = a + 1; i < b; ++i)
      if (PointNotLieOnEdges(polygon[std::size_t(i)])) {
        mask[std::size_t(i)] = 1;
        ++removeCount;
      }
    return;
  }
}

std::optional<IntPolygon> BlockSimplification::Execute(const IntPolygon& polygon, Polylines& outEdges) const {
  const int n = int(polygon.size());
  if (n < 2) return std::nullopt;
  std::vector<int> mask(std::size_t(n), 0);
  int removeCount = 0;
  if (epsilon >= 1) RamerDouglasPeucker(polygon, mask, 0, n - 1, removeCount);

  IntPolygon kept;
  // Split ranges share only their end points, so no point is counted twice and this size is exact.
  // The first and last points always stay, so m is at least 2.
  kept.reserve(std::size_t(n - removeCount));
  std::vector<int> borders;
  borders.reserve(kept.capacity());
  for (int i = 0; i < n; ++i)
    if (mask[std::size_t(i)] != 1) {
      kept.push_back(polygon[std::size_t(i)]);
      borders.push_back(GetMask(polygon[std::size_t(i)]));
    }

  // A segment whose ends share a border bit lies on a cell border: no collider there.
  const std::size_t m = kept.size();
  Polyline run;
  auto close = [&] {
    if (run.size() >= 2) outEdges.push_back(std::move(run));
    run = {};
  };
  for (std::size_t k = 0; k < m; ++k) {
    std::size_t from = k == 0 ? m - 1 : k - 1;
    if (borders[from] & borders[k]) close();
    run.push_back(VectorEx::ToVector2f(kept[k]));
  }
  // The closing segment returns to the first point. If it is a border, the run left here holds one
  // point and close drops it; a ring without borders gives one polyline that ends where it starts.
  if (borders[m - 1] & borders[0]) close();
  run.push_back(VectorEx::ToVector2f(kept[0]));
  close();
  return kept;
}
