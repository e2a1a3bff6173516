#include "engine/routine/RoutineScheduler.h"

#include <iostream>
#include <string>

namespace engine {

namespace {

// Float frame deltas summed never land exactly on a duration such as 1 s from 0.02 s frames.
constexpr double kWaitSlack = 1e-5;

void writeToStderr(std::string_view message) { std::cerr << message << '\n'; }

std::string describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : _clock(clock), _errorSink(writeToStderr) {}

RoutineScheduler::~RoutineScheduler() {
  ++_busy;  // a frame's destructors calling stop() must not collect under us
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    Routine dead = std::move(_tasks[i].routine);
    _tasks[i].inUse = false;
  }
}

void RoutineScheduler::setErrorSink(ErrorSink sink) { _errorSink = sink ? std::move(sink) : writeToStderr; }

RoutineHandle RoutineScheduler::start(std::uint64_t owner, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  std::uint32_t slot;
  if (_freeSlots.empty()) {
    slot = std::uint32_t(_tasks.size());
    _tasks.emplace_back();
  } else {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  }
  Task& task = _tasks[slot];
  task.routine = std::move(routine);
  task.owner = owner;
  task.inUse = true;
  task.ended = false;
  task.resumeAt = task.routine._handle;
  RoutinePromise& promise = task.routine._handle.promise();
  promise.scheduler = this;
  promise.slot = slot;

  const RoutineHandle handle{slot, task.generation};
  resume(slot);
  collect();
  return handle;
}

void RoutineScheduler::stop(RoutineHandle handle) {
  if (!running(handle)) return;
  end(_tasks[handle.index], nullptr);
  collect();
}

void RoutineScheduler::stopAll(std::uint64_t owner) {
  for (Task& task : _tasks)
    if (task.inUse && !task.ended && task.owner == owner) end(task, nullptr);
  collect();
}

bool RoutineScheduler::running(RoutineHandle handle) const {
  if (!handle.valid() || handle.index >= _tasks.size()) return false;
  const Task& task = _tasks[handle.index];
  return task.inUse && !task.ended && task.generation == handle.generation;
}

void RoutineScheduler::afterFixedStep() { runPhase(Phase::FixedStep); }
void RoutineScheduler::update() { runPhase(Phase::Update); }
void RoutineScheduler::endOfFrame() { runPhase(Phase::EndOfFrame); }

void RoutineScheduler::suspend(std::uint32_t slot, Wait wait, std::coroutine_handle<> at) {
  Task& task = _tasks[slot];
  if (task.ended) return;  // stopped while running: it never resumes
  task.wait = std::move(wait);
  task.resumeAt = at;
  task.waitFrame = _clock.frameCount();
  task.waitPhase = _phaseSerial;
  task.waited = 0;
}

void RoutineScheduler::runPhase(Phase phase) {
  ++_phaseSerial;
  ++_busy;
  // Indexing, not iterators: routines may start others (growing the deque) while we walk.
  for (std::uint32_t slot = 0; slot < _tasks.size(); ++slot) {
    Task& task = _tasks[slot];
    if (!task.inUse || task.ended || !task.resumeAt) continue;
    bool ready = false;
    try {
      ready = due(task, phase);
    } catch (...) {
      end(task, std::current_exception());
    }
    if (ready) resume(slot);
  }
  --_busy;
  collect();
}

bool RoutineScheduler::due(Task& task, Phase phase) {
  switch (task.wait._kind) {
    case Wait::Kind::FixedStep:
      return phase == Phase::FixedStep && task.waitPhase < _phaseSerial;
    case Wait::Kind::EndOfFrame:
      return phase == Phase::EndOfFrame && task.waitPhase < _phaseSerial;
    default:
      break;
  }
  if (phase != Phase::Update || _clock.frameCount() <= task.waitFrame) return false;
  switch (task.wait._kind) {
    case Wait::Kind::Seconds:
      task.waited += _clock.deltaTime();
      return task.waited + kWaitSlack >= task.wait._seconds;
    case Wait::Kind::SecondsRealtime:
      task.waited += _clock.unscaledDeltaTime();
      return task.waited + kWaitSlack >= task.wait._seconds;
    case Wait::Kind::Until:
      return task.wait._until();
    default:
      return true;
  }
}

void RoutineScheduler::resume(std::uint32_t slot) {
  Task& task = _tasks[slot];
  const auto at = std::exchange(task.resumeAt, {});
  ++_busy;
  at.resume();
  --_busy;
  if (task.routine.done()) end(task, task.routine._handle.promise().exception);
}

void RoutineScheduler::end(Task& task, std::exception_ptr error) {
  if (error)
    _errorSink("routine stopped by an exception (owner " + std::to_string(task.owner) + "): " + describe(error));
  task.ended = true;
  task.resumeAt = {};
}

// Frames are destroyed only here, when no routine is running, so a routine that stops itself
// or the one that started it never has its frame pulled out from under it.
void RoutineScheduler::collect() {
  if (_busy > 0) return;
  ++_busy;
  for (bool freed = true; freed;) {
    freed = false;
    for (std::uint32_t slot = 0; slot < _tasks.size(); ++slot) {
      Task& task = _tasks[slot];
      if (!task.inUse || !task.ended) continue;
      // Free the slot before the frame goes: its destructors may stop or start routines,
      // which is also why we sweep again until nothing is left.
      Routine dead = std::move(task.routine);
      task.inUse = false;
      task.ended = false;
      task.wait = Wait(Wait::Kind::NextFrame);
      if (++task.generation == 0) task.generation = 1;
      _freeSlots.push_back(slot);
      freed = true;
    }
  }
  --_busy;
}

}  // namespace engine
