#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

// A point of the terrain's integer space (1/100000 of a world unit), as the polygon library uses.
struct IntPoint {
  std::int64_t X = 0;
  std::int64_t Y = 0;
  friend constexpr bool operator==(const IntPoint&, const IntPoint&) = default;
};

using IntPolygon = std::vector<IntPoint>;
using IntPolygons = std::vector<IntPolygon>;
// Open collider polylines in terrain space.
using Polyline = std::vector<engine::Vector2>;
using Polylines = std::vector<Polyline>;
