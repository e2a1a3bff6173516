#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"
#include "engine/time/FrameClock.h"

namespace engine {

// Names one started routine; stays safe to use after the routine ends (it then reads as not
// running), and never aliases a later routine.
struct RoutineHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "no routine"

  bool valid() const { return generation != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Runs routines for one runtime. The runtime calls the phases in frame order:
// afterFixedStep() after each fixed step's physics, update() in the frame phase, endOfFrame()
// at the end of the frame.
//
// Re-entrancy: start, stop and stopAll may be called from anywhere, routines included. A
// routine started during a phase is not resumed again in that phase; a stopped routine is never
// resumed again, but its frame is destroyed only once no routine is running, so a routine may
// stop itself (it runs on to its next co_await, then ends).
class RoutineScheduler {
 public:
  using ErrorSink = std::function<void(std::string_view message)>;

  explicit RoutineScheduler(const FrameClock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine's first step now, up to its first co_await. `owner` is an opaque key for
  // stopAll (the runtime passes the owning component's id).
  RoutineHandle start(std::uint64_t owner, Routine routine);
  // No-op for a finished, stopped or empty handle. Nested routines it awaits stop with it.
  void stop(RoutineHandle handle);
  void stopAll(std::uint64_t owner);
  bool running(RoutineHandle handle) const;

  void afterFixedStep();
  void update();
  void endOfFrame();

  // Where an exception escaping a routine is reported (the routine is then stopped).
  // Defaults to stderr.
  void setErrorSink(ErrorSink sink);

 private:
  friend class Wait;

  enum class Phase { FixedStep, Update, EndOfFrame };

  struct Task {
    Routine routine;
    std::uint64_t owner = 0;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool ended = false;  // finished or stopped; its frame goes at the next safe point
    std::coroutine_handle<> resumeAt;
    Wait wait{Wait::Kind::NextFrame};
    int waitFrame = 0;           // frame the wait began in
    std::uint64_t waitPhase = 0;  // phase serial the wait began in
    double waited = 0;           // seconds counted so far by a timed wait
  };

  void suspend(std::uint32_t slot, Wait wait, std::coroutine_handle<> at);
  void runPhase(Phase phase);
  bool due(Task& task, Phase phase);
  void resume(std::uint32_t slot);
  void end(Task& task, std::exception_ptr error);
  void collect();

  const FrameClock& _clock;
  ErrorSink _errorSink;
  std::deque<Task> _tasks;  // a deque keeps Task references valid while starts add slots
  std::vector<std::uint32_t> _freeSlots;
  std::uint64_t _phaseSerial = 0;
  int _busy = 0;  // > 0 while any routine runs or frames are being destroyed
};

}  // namespace engine
