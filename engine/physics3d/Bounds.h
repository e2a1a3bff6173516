/*
 * Stores a box as centre and half size, and grows it by going to its min and max corners and back.
 */
#pragma once

#include <algorithm>

#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  static Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.f; }

  // Centre 0 with extents 1 and the point (3, 0, 0) give centre (1, 0, 0) and extents (2, 1, 1).
  void encapsulate(Vector3 point) {
    Vector3 lo = min(), hi = max();
    *this = fromMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
                       {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
  }
};

}  // namespace engine
