#include "game/terrain/Triangulate.h"

#include <numeric>

using engine::Vector3;

namespace {
float cross(float ux, float uy, float vx, float vy) { return ux * vy - uy * vx; }
}  // namespace

bool Triangulate::TriangleIsClockwise(Vector3 A, Vector3 B, Vector3 C) {
  return (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) <= 0.f;
}

bool Triangulate::TriangleContainsPoint(Vector3 A, Vector3 B, Vector3 C, Vector3 P) {
  float p = cross(C.x - B.x, C.y - B.y, P.x - B.x, P.y - B.y);
  float q = cross(B.x - A.x, B.y - A.y, P.x - A.x, P.y - A.y);
  float r = cross(A.x - C.x, A.y - C.y, P.x - C.x, P.y - C.y);
  return (p > 0.f && q > 0.f && r > 0.f) || (p < 0.f && q < 0.f && r < 0.f);
}

void Triangulate::Execute(std::span<const Vector3> vertices, int begin, int end, std::vector<std::uint32_t>& triangles) {
  if (end - begin < 3) return;
  std::vector<std::uint32_t> ring(std::size_t(end - begin));
  std::iota(ring.begin(), ring.end(), std::uint32_t(begin));
  ExecuteRing(vertices, ring, triangles);
}

void Triangulate::ExecuteRing(std::span<const Vector3> vertices, std::span<const std::uint32_t> ring,
                              std::vector<std::uint32_t>& triangles) {
  const std::size_t n = ring.size();
  if (n == 3) {
    triangles.insert(triangles.end(), ring.begin(), ring.end());
    return;
  }
  if (n < 3) return;
  std::vector<bool> removed(n, false);
  std::size_t remaining = n;
  auto next = [&](std::size_t j) {
    do j = (j + 1) % n;
    while (removed[j]);
    return j;
  };
  std::size_t i0 = 0, i1 = 1, i2 = 2;
  // Windows since the last ear: a whole cycle of them without an ear means none is left. (A fixed
  // budget of windows would stop early on valid contours and leave ground undrawn.)
  std::size_t withoutEar = 0;
  while (true) {
    const Vector3 &A = vertices[ring[i0]], &B = vertices[ring[i1]], &C = vertices[ring[i2]];
    bool ear = TriangleIsClockwise(A, B, C);
    for (std::size_t k = 0; ear && k < n; ++k)
      if (!removed[k] && k != i0 && k != i1 && k != i2 && TriangleContainsPoint(A, B, C, vertices[ring[k]])) ear = false;
    if (ear) {
      triangles.insert(triangles.end(), {ring[i0], ring[i1], ring[i2]});
      if (remaining == 3) return;
      removed[i1] = true;
      --remaining;
      withoutEar = 0;
      i1 = i2;
      i2 = next(i2);
    } else {
      if (++withoutEar >= remaining) return;
      i0 = i1;
      i1 = i2;
      i2 = next(i2);
    }
  }
}
