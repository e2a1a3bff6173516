#pragma once

// Which of a collider's fixtures survive a rebuild: a fixture whose shape and sensor flag equal a
// new shape bit for bit stays (with its contacts), only the difference is destroyed and created.

#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "engine/physics2d/internal/FixtureSink.h"

namespace engine {

struct FixtureDiff {
  std::vector<bool> keep;     // per old fixture: it stays
  std::vector<bool> present;  // per new shape: a kept fixture already is it

  // Compares old fixtures with new shapes.
  static FixtureDiff of(std::span<b2Fixture* const> fixtures, std::span<const PendingShape> shapes, bool sensor);
  // Keeps nothing (another body or layer: filtering and contacts must start afresh).
  static FixtureDiff replaceAll(std::size_t fixtures, std::size_t shapes);
};

}  // namespace engine
