#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// How a shake picks each next direction: Full turns by any angle up to the randomness;
// Harmonic swings back and forth with a quarter of it, for a steadier wobble.
enum class ShakeRandomness { Full, Harmonic };

// Shapes of the punch, shake and jump tweens, as offsets from the start pose over the eased
// time t in 0..1. Every shape is exactly zero at t = 1, so those tweens end where they began.

// A decaying oscillation of `vibrato` half-waves; the swings back below zero are scaled by
// elasticity (0: never past the start, 1: as far back as forward).
float punchWave(float t, int vibrato, float elasticity);

// Height fraction (0..1) of `count` parabolic hops over t; 0 at each landing.
float jumpArc(float t, int count);

// The random points of one shake, drawn from engine::Random once when the tween is made, so the
// shake replays exactly under the same seed.
class ShakePath {
 public:
  struct Settings {
    Vector3 strength{1.f, 1.f, 1.f};
    int vibrato = 10;       // shakes per second
    float randomness = 90;  // degrees, 0..180
    bool fadeOut = true;
    ShakeRandomness mode = ShakeRandomness::Full;
  };

  ShakePath(const Settings& settings, float duration);
  Vector3 at(float t) const;

 private:
  std::vector<Vector3> _points;  // offsets at evenly spaced times; the last is zero
};

}  // namespace engine
