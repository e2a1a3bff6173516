#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/terrain/IntPoint.h"

// Simplifies a block's contour and cuts it into collider polylines. One per terrain, shared by
// its blocks; the terrain writes the cell-border lines of the block before each rebuild.
// Points on a cell border are never removed, so neighbouring blocks keep identical seams.
class BlockSimplification {
 public:
  std::int64_t epsilon = 0;
  IntPoint currentLowerPoint;
  IntPoint currentUpperPoint;

  // Bits 1, 2: on the lower, upper x line; bits 4, 8: on the lower, upper y line.
  int GetMask(IntPoint p) const;
  bool PointNotLieOnEdges(IntPoint p) const { return GetMask(p) == 0; }

  // Marks (mask 1) the points between a and b that the chain from a to b can lose.
  void RamerDouglasPeucker(const IntPolygon& inPolygon, std::vector<int>& mask, int a, int b, int& removeCount) const;

  // The kept points; appends the contour's collider polylines (the runs between cell-border
  // segments) to outEdges. None for fewer than 2 points.
  std::optional<IntPolygon> Execute(const IntPolygon& inPolygon, Polylines& outEdges) const;
};
