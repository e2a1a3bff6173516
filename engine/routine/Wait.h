#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace engine {

// What a routine waits for: `co_await engine::waitSeconds(1.f);`. Only routines can await it.
//
// Frame waits (next frame, seconds, real-time seconds, predicates) are checked in the
// scheduler's update phase of a later frame than the one the wait began in, so a zero wait
// or an already-true predicate still yields one frame.
//
// Other systems make their own events awaitable by returning a `Wait` from waitUntil, e.g. a
// tween's `waitForCompletion()` returns `waitUntil([id] { return !isActive(id); })`.
class Wait {
 public:
  enum class Kind { NextFrame, Seconds, SecondsRealtime, Until, EndOfFrame, FixedStep };

  Wait(Kind kind, float seconds = 0, std::function<bool()> until = {})
      : _kind(kind), _seconds(seconds), _until(std::move(until)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;

  Kind _kind;
  float _seconds;
  std::function<bool()> _until;
};

// Resumes in the next frame's routine phase.
inline Wait nextFrame() { return Wait(Wait::Kind::NextFrame); }
// Scaled seconds: holds while the time scale is 0.
inline Wait waitSeconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
// Unscaled seconds: runs on while the time scale is 0.
inline Wait waitSecondsRealtime(float seconds) { return Wait(Wait::Kind::SecondsRealtime, seconds); }
// Resumes in this frame's end-of-frame phase (the next one, when already in it).
inline Wait endOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
// Resumes after the next fixed step's physics.
inline Wait nextFixedStep() { return Wait(Wait::Kind::FixedStep); }
// Checked once per frame; resumes when `done` returns true.
// Inside a routine, bind a capturing lambda to a named variable before awaiting it
// (`auto done = [r] {...}; co_await waitUntil(done);`): gcc 12 destroys the captures of a
// temporary lambda in a co_await expression twice. Functions that only return the Wait, like
// waitWhile below, may pass temporaries.
inline Wait waitUntil(std::function<bool()> done) { return Wait(Wait::Kind::Until, 0, std::move(done)); }
inline Wait waitWhile(std::function<bool()> busy) {
  return waitUntil([busy = std::move(busy)] { return !busy(); });
}

}  // namespace engine
