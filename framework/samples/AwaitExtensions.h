#pragma once

#include <chrono>

#include "engine/routine/Wait.h"

// Makes a time span awaitable inside a routine: `using namespace AwaitExtensions; co_await 1s;`
// waits that long in real time, as a task delay would, whatever the time scale.
namespace AwaitExtensions {

template <class Rep, class Period>
engine::Wait operator co_await(std::chrono::duration<Rep, Period> span) {
  return engine::waitSecondsRealtime(std::chrono::duration<float>(span).count());
}

}  // namespace AwaitExtensions
