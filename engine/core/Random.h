#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random generator of the game: every random draw (game code, shakes, particles, the
// level shuffle) comes from here, so a run started with the same seed and input repeats. The
// program seeds it once at start-up; until then it runs from a fixed seed. Floats come in a
// closed range, integers in a half-open range, and a seed restarts the sequence for every later
// user.
class Random {
 public:
  Random() = delete;

  static constexpr std::uint32_t kDefaultSeed = 0x5EEDu;

  static void setSeed(std::uint32_t seed) { generator().seed(seed); }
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
    static std::mt19937 instance{kDefaultSeed};
    return instance;
  }
};

}  // namespace engine
