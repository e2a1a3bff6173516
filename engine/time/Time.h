#pragma once

#include "engine/core/ScopedBinding.h"
#include "engine/time/FrameClock.h"

namespace engine {

// What game code reads for time: forwards to the bound clock (each runtime binds its own; a test
// may bind one with ScopedBinding<FrameClock>).
// Reading with no clock bound is a programming error.
class Time {
 public:
  Time() = delete;

  static FrameClock* bound() { return ScopedBinding<FrameClock>::current(); }

  static float time() { return clock().time(); }
  static float deltaTime() { return clock().deltaTime(); }
  static float unscaledTime() { return clock().unscaledTime(); }
  static float unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
  static float realtimeSinceStartup() { return clock().realtimeSinceStartup(); }
  static float fixedTime() { return clock().fixedTime(); }
  static float fixedDeltaTime() { return clock().fixedDeltaTime(); }
  static void setFixedDeltaTime(float seconds) { clock().setFixedDeltaTime(seconds); }
  static bool inFixedTimeStep() { return clock().inFixedTimeStep(); }
  static float timeScale() { return clock().timeScale(); }
  static void setTimeScale(float scale) { clock().setTimeScale(scale); }
  static float maximumDeltaTime() { return clock().maximumDeltaTime(); }
  static void setMaximumDeltaTime(float seconds) { clock().setMaximumDeltaTime(seconds); }
  static int frameCount() { return clock().frameCount(); }
  static int targetFrameRate() { return clock().targetFrameRate(); }
  static void setTargetFrameRate(int framesPerSecond) { clock().setTargetFrameRate(framesPerSecond); }
  static int vSyncCount() { return clock().vSyncCount(); }
  static void setVSyncCount(int count) { clock().setVSyncCount(count); }

 private:
  static FrameClock& clock();
};

}  // namespace engine
