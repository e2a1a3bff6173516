#pragma once

#include <polyclipping/clipper.hpp>

#include <vector>

#include "engine/core/Vector2.h"

// A point of the terrain's integer space (1/100000 of a world unit). These are the polygon
// library's own types, so block and clip polygons reach it without a copy.
using IntPoint = ClipperLib::IntPoint;
using IntPolygon = ClipperLib::Path;
using IntPolygons = ClipperLib::Paths;
// Twice the signed area of triangle a, b, c, exact: positive when it turns counter-clockwise.
inline __int128 orient(IntPoint a, IntPoint b, IntPoint c) {
  return __int128(b.X - a.X) * (c.Y - a.Y) - __int128(b.Y - a.Y) * (c.X - a.X);
}

// Open collider polylines in terrain space.
using Polyline = std::vector<engine::Vector2>;
using Polylines = std::vector<Polyline>;
