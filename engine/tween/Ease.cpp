/*
 * Maps normalised time to an eased fraction with one formula per curve, and finds curves by name.
 * Time is clamped first, so the formulas may assume 0..1. The InOut curves other than InOutSine
 * switch formula at t = 0.5, and the bounce and elastic families are each built from a single
 * helper that is mirrored or rescaled.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A weight in the back cubics rather than the distance overshot: OutBack peaks near 1.1, at about
// t = 0.58.
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness that meet at height 1; the later three are centred on their
// bounce and raised to its lowest point. For t = 0.5 the second applies: 0.5 - 0.5455 is -0.0455,
// its square times 7.5625 is 0.0156, and adding 0.75 gives 0.7656.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Rising half of an elastic ease: u = t - 1 in (-1, 0].
float elasticIn(float u, float period) {
  // The power grows from 2^-10 to 1 as u rises to 0. The quarter-period shift makes the sine -1 at
  // u = 0, so the result lands on 1. Near u = -1 it is small but not exactly 0, so callers return
  // the end points themselves.
  return -std::pow(2.f, 10.f * u) * std::sin((u - period / 4.f) * (2.f * kPi) / period);
}

}  // namespace

float evaluate(Ease ease, float t) {
  // Only the input is clamped: back and elastic results may still leave 0..1. Past the ends, the
  // circle curves would take the root of a negative number.
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine: return std::sin(t * kPi / 2.f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    // The first half is InQuad at double speed and half height, the second its mirror image. At t
    // = 0.75, -1.5 + 2 is 0.5, squared and halved 0.125, giving 0.875. The cubic, quart and quint
    // versions follow the same pattern.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
    case Ease::InQuart: return std::pow(t, 4.f);
    case Ease::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8.f * std::pow(t, 4.f) : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
    case Ease::InQuint: return std::pow(t, 5.f);
    case Ease::OutQuint: return 1.f - std::pow(1.f - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16.f * std::pow(t, 5.f) : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
    // 2^-10 is about 0.001, not 0, so the start needs its own case; OutExpo needs one at the end.
    case Ease::InExpo: return t == 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo: return t == 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
      if (t == 0.f || t == 1.f) return t;
      return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f) : 0.5f * (2.f - std::pow(2.f, -20.f * t + 10.f));
    case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t))
                      : 0.5f * (std::sqrt(1.f - (2.f * t - 2.f) * (2.f * t - 2.f)) + 1.f);
    case Ease::InBack: return t * t * ((kBack + 1.f) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1.f;
      return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
    }
    case Ease::InOutBack: {
      // About 2.595. Each half is drawn at half height, which would otherwise halve the overshoot
      // as well.
      constexpr float s = kBack * 1.525f;
      float u = 2.f * t;
      if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
      // Moves the second half to -1..0, so that u = 0 gives exactly 1.
      u -= 2.f;
      return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
    }
    case Ease::InElastic:
      if (t == 0.f || t == 1.f) return t;
      return elasticIn(t - 1.f, kElasticPeriod);
    case Ease::OutElastic:
      if (t == 0.f || t == 1.f) return t;
      // InElastic mirrored in time and value: u = (1 - t) - 1 is -t.
      return 1.f - elasticIn(-t, kElasticPeriod);
    case Ease::InOutElastic: {
      if (t == 0.f || t == 1.f) return t;
      constexpr float period = kElasticPeriod * 1.5f;
      float u = 2.f * t - 1.f;
      // Both branches pass elasticIn a value no greater than 0, and they meet at 0.5 when u is 0.
      return u < 0.f ? 0.5f * elasticIn(u, period) : 1.f - 0.5f * elasticIn(-u, period);
    }
    case Ease::InBounce: return 1.f - outBounce(1.f - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1.f - outBounce(1.f - 2.f * t)) : 0.5f * outBounce(2.f * t - 1.f) + 0.5f;
  }
  // Reached only by a value outside the enumerators, which then behaves as Linear.
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
      {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
      {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
      {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
      {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
      {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
      {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
      {"InOutBounce", Ease::InOutBounce},
  };
  // The match is exact and case-sensitive. A new enumerator needs an entry in this table as well
  // as a case in evaluate().
  for (const auto& [text, ease] : kNames)
    if (text == name) return ease;
  return std::nullopt;
}

}  // namespace engine
