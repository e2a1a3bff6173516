#include "engine/time/FrameClock.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Float deltas summed in double still drift a hair below exact multiples of the step
// (0.02f is 0.0199999996); without the slack a step would slip to the next frame.
constexpr double kStepSlack = 1e-6;

float nonNegative(float value) { return std::isfinite(value) && value > 0 ? value : 0.f; }

}  // namespace

float FrameClock::time() const { return float(_inFixedStep ? _fixedTime : _time); }

float FrameClock::deltaTime() const { return _inFixedStep ? _fixedDelta : _delta; }

void FrameClock::setFixedDeltaTime(float seconds) {
  assert(seconds > 0);
  if (seconds > 0) _fixedDelta = seconds;
}

void FrameClock::setTimeScale(float scale) { _timeScale = nonNegative(scale); }

void FrameClock::setMaximumDeltaTime(float seconds) {
  assert(seconds > 0);
  if (seconds > 0) _maximumDelta = seconds;
}

int FrameClock::beginFrame(float realDelta) {
  assert(!_inFixedStep);
  const float real = nonNegative(realDelta);
  ++_frameCount;
  _unscaledDelta = real;
  _unscaledTime += real;
  _delta = std::min(real, _maximumDelta) * _timeScale;
  _time += _delta;

  _accumulator += _delta;
  const int due = int(std::floor(_accumulator / _fixedDelta + kStepSlack));
  const int cap = std::max(1, int(std::floor(_maximumDelta / _fixedDelta + kStepSlack)));
  if (due > cap) {
    // Too far behind: run what the cap allows and drop the rest rather than carry a debt.
    _accumulator = 0;
    return cap;
  }
  _accumulator = std::max(0.0, _accumulator - due * double(_fixedDelta));
  return due;
}

void FrameClock::beginFixedStep() {
  assert(!_inFixedStep);
  _inFixedStep = true;
  _fixedTime += _fixedDelta;
}

void FrameClock::endFixedStep() {
  assert(_inFixedStep);
  _inFixedStep = false;
}

}  // namespace engine
