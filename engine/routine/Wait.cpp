/*
 * Parks a co_awaiting routine on the scheduler named in its promise.
 */
#include "engine/routine/Wait.h"

#include <cassert>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

void Wait::await_suspend(Routine::Handle routine) {
  RoutinePromise& promise = routine.promise();
  assert(promise.scheduler && "a routine awaited before it was started on a scheduler");
  // A nested routine shares its outer routine's slot, so the handle tells which frame to resume.
  promise.scheduler->suspend(promise.slot, std::move(*this), routine);
}

}  // namespace engine
