#pragma once

namespace engine {

// The frame and fixed-step clock. Pure: it never reads a wall clock; the app loop (or a test)
// feeds each frame's real delta, so a headless run with a fixed delta repeats exactly.
//
// Per frame the caller does:
//   int steps = clock.beginFrame(realDelta);
//   for (int i = 0; i < steps; ++i) { clock.beginFixedStep(); ...physics...; clock.endFixedStep(); }
//   ...frame updates...
class FrameClock {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultMaximumDeltaTime = 1.f / 3.f;

  // Scaled seconds since start; inside a fixed step, the fixed time.
  float time() const;
  // Scaled delta of this frame; inside a fixed step, the fixed step.
  float deltaTime() const;
  // Real deltas, not scaled and not clamped, so real-time waits keep to the wall clock.
  float unscaledTime() const { return float(_unscaledTime); }
  float unscaledDeltaTime() const { return _unscaledDelta; }
  float realtimeSinceStartup() const { return float(_unscaledTime); }

  float fixedDeltaTime() const { return _fixedDelta; }
  void setFixedDeltaTime(float seconds);
  // Scaled time at which the current (or last) fixed step began.
  float fixedTime() const { return float(_fixedTime); }
  bool inFixedTimeStep() const { return _inFixedStep; }

  float timeScale() const { return _timeScale; }
  // Negative scales are taken as 0: time never runs backwards.
  void setTimeScale(float scale);

  // A real delta above this is clamped before scaling, so a stall does not explode physics.
  // It also caps one frame's catch-up of fixed steps.
  float maximumDeltaTime() const { return _maximumDelta; }
  void setMaximumDeltaTime(float seconds);

  // Frames begun so far (0 before the first beginFrame).
  int frameCount() const { return _frameCount; }

  // Settings the app loop reads; the clock itself does not pace frames.
  int targetFrameRate() const { return _targetFrameRate; }
  void setTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int vSyncCount() const { return _vSyncCount; }
  void setVSyncCount(int count) { _vSyncCount = count; }

  // Advances one frame and returns how many fixed steps to run now.
  int beginFrame(float realDelta);
  void beginFixedStep();
  void endFixedStep();

 private:
  double _time = 0;
  double _unscaledTime = 0;
  double _fixedTime = 0;
  double _accumulator = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _fixedDelta = kDefaultFixedDeltaTime;
  float _maximumDelta = kDefaultMaximumDeltaTime;
  float _timeScale = 1;
  int _frameCount = 0;
  int _targetFrameRate = -1;
  int _vSyncCount = 1;
  bool _inFixedStep = false;
};

}  // namespace engine
