#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/terrain/IntPoint.h"

// Ear clipping over x, y of front-face vertices laid out clockwise.
class Triangulate {
 public:
  // Triangles of the vertex range [begin, end), appended as absolute index triples.
  static void Execute(std::span<const engine::Vector3> vertices, int begin, int end, std::vector<std::uint32_t>& triangles);
  // The same walk over a ring of vertex indices (a ring may visit a vertex twice, as a bridge
  // to a hole does). Given the vertices' integer points (indexed like vertices), the ear test is
  // exact and also refuses an ear with another vertex on its edges, other than one lying on its
  // corners: a contour point on a cut would otherwise let two triangles overlap.
  static void ExecuteRing(std::span<const engine::Vector3> vertices, std::span<const std::uint32_t> ring,
                          std::vector<std::uint32_t>& triangles, std::span<const IntPoint> exact = {});

  static bool TriangleIsClockwise(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C);
  // Strictly inside: a point on an edge or a corner is not contained.
  static bool TriangleContainsPoint(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C, engine::Vector3 P);
};
