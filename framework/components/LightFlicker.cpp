/*
 * Makes a light flicker by sampling smooth noise along a diagonal line as time passes. start()
 * finds the light and records its intensity, and update() scales from that record, doing nothing
 * until start() has succeeded.
 */
#include "framework/components/LightFlicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace Vorn {

namespace {
// Runs from 0 to 1 with zero slope at both ends, so neighbouring noise cells join without a
// visible crease; 0.5 maps to 0.5.
float fadeCurve(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

// A gradient at an integer lattice point, from a fixed hash.
float gradient(int ix, int iy, float dx, float dy) {
  // Unsigned arithmetic wraps by definition, so large or negative lattice coordinates are fine
  // here; signed overflow would be undefined.
  std::uint32_t h = std::uint32_t(ix) * 374761393u + std::uint32_t(iy) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  switch ((h >> 16) & 3u) {
    case 0: return dx + dy;
    case 1: return -dx + dy;
    case 2: return dx - dy;
    default: return -dx - dy;
  }
}
}  // namespace

float LightFlicker::perlinNoise(float x, float y) {
  // floor is needed because a plain cast rounds toward zero: -0.3 must fall in cell -1, with a
  // fraction of 0.7.
  int x0 = int(std::floor(x));
  int y0 = int(std::floor(y));
  float fx = x - float(x0);
  float fy = y - float(y0);
  float u = fadeCurve(fx);
  float v = fadeCurve(fy);
  float a = std::lerp(gradient(x0, y0, fx, fy), gradient(x0 + 1, y0, fx - 1.f, fy), u);
  float b = std::lerp(gradient(x0, y0 + 1, fx, fy - 1.f), gradient(x0 + 1, y0 + 1, fx - 1.f, fy - 1.f), u);
  // Shifts noise around 0 to around 0.5. At a lattice point the offset is zero, so the result
  // there is exactly 0.5.
  return std::lerp(a, b, v) * 0.5f + 0.5f;
}

void LightFlicker::start() {
  if (!_light) _light = getComponent<engine::Light>();
  engine::Light* light = _light.get();
  if (!light) {
    engine::Log::error("[LightFlicker::Start] no light to flicker");
    return;
  }
  // Recorded once, because update() overwrites the light's intensity; rereading it each frame
  // would compound the dimming.
  _initialIntensity = light->intensity;
  _ready = true;
}

void LightFlicker::update() {
  engine::Light* light = _light.get();
  if (!_ready || !light) return;
  float t = engine::Time::time() * _flickerSpeed;
  float half = _initialIntensity / 2.f;
  // With a starting intensity of 2, half is 1, so noise of 0.5 gives 1.5. The clamp keeps rounding
  // in the noise from leaving the half-to-full range.
  light->intensity = half + (_initialIntensity - half) * std::clamp(perlinNoise(t, t), 0.f, 1.f);
}

void LightFlicker::serialize(engine::Archive& ar) {
  ar("_light", _light);
  ar("_flickerSpeed", _flickerSpeed);
}

}  // namespace Vorn
