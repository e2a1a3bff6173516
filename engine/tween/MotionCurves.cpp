#include "engine/tween/MotionCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180.f;

}  // namespace

float punchWave(float t, int vibrato, float elasticity) {
  if (t <= 0.f || t >= 1.f) return 0.f;
  // With vibrato 2 and t = 0.75, sin(1.5 pi) is -1 and the decay 0.25, so the wave is -0.25 before
  // elasticity scales it.
  float wave = std::sin(kPi * float(std::max(vibrato, 1)) * t) * (1.f - t);
  return wave < 0.f ? wave * std::clamp(elasticity, 0.f, 1.f) : wave;
}

float jumpArc(float t, int count) {
  if (t <= 0.f || t >= 1.f) return 0.f;
  float hops = t * float(std::max(count, 1));
  // Progress within the current hop: count 2 at t = 0.25 gives f = 0.5, the peak.
  float f = hops - std::floor(hops);
  return 4.f * f * (1.f - f);
}

ShakePath::ShakePath(const Settings& settings, float duration) {
  const int count = std::max(2, int(float(settings.vibrato) * duration));
  const float spread = std::clamp(settings.randomness, 0.f, 180.f) *
                       (settings.mode == ShakeRandomness::Harmonic ? 0.25f : 1.f);
  float heading = Random::range(0.f, 360.f);
  float pitch = Random::range(0.f, 360.f);
  _points.reserve(std::size_t(count));
  for (int i = 0; i < count - 1; ++i) {
    float fade = settings.fadeOut ? 1.f - float(i) / float(count - 1) : 1.f;
    Vector3 direction{std::cos(heading * kDegToRad) * std::cos(pitch * kDegToRad),
                      std::sin(heading * kDegToRad) * std::cos(pitch * kDegToRad), std::sin(pitch * kDegToRad)};
    _points.push_back(Vector3::scale(direction, settings.strength) * fade);
    // Each swing heads roughly back the way the last one came.
    heading += 180.f + Random::range(-spread, spread);
    pitch += 180.f + Random::range(-spread, spread);
  }
  _points.push_back(Vector3::zero());
}

Vector3 ShakePath::at(float t) const {
  if (t <= 0.f || t >= 1.f) return Vector3::zero();
  // Each point ends an equal segment. With 4 points, t = 0.625 gives x = 2.5, halfway from
  // _points[1] to _points[2].
  float x = t * float(_points.size());
  auto i = std::size_t(x);
  Vector3 from = i == 0 ? Vector3::zero() : _points[i - 1];
  return Vector3::lerp(from, _points[std::min(i, _points.size() - 1)], x - float(i));
}

}  // namespace engine
