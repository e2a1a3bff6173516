#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The global random generator game code draws from: floats in a closed range, integers in a
// half-open range, and a seed that restarts the sequence for every later user.
class Random {
 public:
  Random() = delete;

  static void setSeed(int seed) { generator().seed(std::uint32_t(seed)); }
  // In [0, 1], both ends included.
  static float value() { return float(double(generator()()) / double(std::mt19937::max())); }
  // In [min, max], both ends included.
  static float range(float min, float max) { return min + (max - min) * value(); }
  // In [min, max); min when the range is empty.
  static int range(int min, int max) {
    if (max <= min) return min;
    return min + int(generator()() % std::uint32_t(std::int64_t(max) - min));
  }

 private:
  static std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
  }
};

}  // namespace engine
