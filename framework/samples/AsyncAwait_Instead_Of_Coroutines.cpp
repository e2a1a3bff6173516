/*
 * Starts one routine from the start step; its chrono literal can be awaited only because the
 * using-directive brings the operator of AwaitExtensions into scope for the co_await.
 */
#include "framework/samples/AsyncAwait_Instead_Of_Coroutines.h"

#include <string>

#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/samples/AwaitExtensions.h"

void AsyncAwait_Instead_Of_Coroutines::start() { startRoutine(C_Wait()); }

engine::Routine AsyncAwait_Instead_Of_Coroutines::C_Wait() {
  using namespace std::chrono_literals;
  using namespace AwaitExtensions;
  engine::Log::info("Wait for 1 second: Time: " + std::to_string(engine::Time::time()));
  co_await 1s;
  engine::Log::info("Done: Time: " + std::to_string(engine::Time::time()));
}
