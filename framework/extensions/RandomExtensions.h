#pragma once

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector2.h"

namespace Vorn {

// Random values from ranges and lists, drawn from the engine's global generator.
class RandomExtensions {
 public:
  RandomExtensions() = delete;

  static float randomBetweenXY(engine::Vector2 v) { return engine::Random::range(v.x, v.y); }
  // Both truncated ends included.
  static int randomBetweenXYInt(engine::Vector2 v) { return engine::Random::range(int(v.x), int(v.y) + 1); }
  // The list must not be empty.
  template <class T>
  static const T& getRandomElement(const std::vector<T>& list) {
    return list[std::size_t(engine::Random::range(0, int(list.size())))];
  }
};

}  // namespace Vorn
