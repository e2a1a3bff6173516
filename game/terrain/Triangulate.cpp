#include "game/terrain/Triangulate.h"

#include <algorithm>
#include <numeric>

using engine::Vector3;

namespace {
float cross(float ux, float uy, float vx, float vy) { return ux * vy - uy * vx; }

int sign(__int128 v) { return (v > 0) - (v < 0); }

// P, apart from the corners, in the closed triangle A, B, C (inside or on an edge).
bool touchesTriangle(IntPoint A, IntPoint B, IntPoint C, IntPoint P) {
  __int128 p = orient(B, C, P), q = orient(A, B, P), r = orient(C, A, P);
  bool inside = (p >= 0 && q >= 0 && r >= 0) || (p <= 0 && q <= 0 && r <= 0);
  if (!inside || orient(A, B, C) != 0) return inside;
  // A flat triangle is the segments between its corners: P must lie within their span.
  return std::min({A.X, B.X, C.X}) <= P.X && P.X <= std::max({A.X, B.X, C.X}) && std::min({A.Y, B.Y, C.Y}) <= P.Y &&
         P.Y <= std::max({A.Y, B.Y, C.Y});
}

// Whether the ray from corner X towards d runs strictly inside the triangle's angle Y X Z.
bool entersCorner(IntPoint X, IntPoint Y, IntPoint Z, IntPoint d) {
  int s = sign(orient(X, Y, Z));
  return s != 0 && sign(orient(X, Y, d)) == s && sign(orient(X, Z, d)) == -s;
}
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
                              std::vector<std::uint32_t>& triangles, std::span<const IntPoint> exact) {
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
  auto previous = [&](std::size_t j) {
    do j = (j + n - 1) % n;
    while (removed[j]);
    return j;
  };
  std::size_t i0 = 0, i1 = 1, i2 = 2;
  // Windows since the last ear: a whole cycle of them without an ear means none is left. (A fixed
  // budget of windows would stop early on valid contours and leave ground undrawn.)
  std::size_t withoutEar = 0;
  while (true) {
    bool ear;
    if (exact.empty()) {
      const Vector3 &A = vertices[ring[i0]], &B = vertices[ring[i1]], &C = vertices[ring[i2]];
      ear = TriangleIsClockwise(A, B, C);
      for (std::size_t k = 0; ear && k < n; ++k)
        if (!removed[k] && k != i0 && k != i1 && k != i2 && TriangleContainsPoint(A, B, C, vertices[ring[k]])) ear = false;
    } else {
      const IntPoint corners[3] = {exact[ring[i0]], exact[ring[i1]], exact[ring[i2]]};
      ear = orient(corners[0], corners[1], corners[2]) <= 0;
      for (std::size_t k = 0; ear && k < n; ++k) {
        if (removed[k] || k == i0 || k == i1 || k == i2) continue;
        IntPoint P = exact[ring[k]];
        int c = P == corners[0] ? 0 : P == corners[1] ? 1 : P == corners[2] ? 2 : -1;
        if (c < 0) {
          ear = !touchesTriangle(corners[0], corners[1], corners[2], P);
        } else {
          // The ring passes this corner again: its edges there must stay out of the ear.
          IntPoint X = corners[c], Y = corners[(c + 1) % 3], Z = corners[(c + 2) % 3];
          ear = !entersCorner(X, Y, Z, exact[ring[previous(k)]]) && !entersCorner(X, Y, Z, exact[ring[next(k)]]);
        }
      }
    }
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
