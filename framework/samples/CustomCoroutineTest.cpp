/*
 * Keeps a list of step functions and calls them from update(), where the return value decides
 * whether a routine stays for the next frame. Progress between frames lives in shared state
 * captured by each function.
 */
#include "framework/samples/CustomCoroutineTest.h"

#include <iterator>
#include <memory>

#include "engine/services/Log.h"
#include "engine/time/Time.h"

std::vector<std::string> CustomCoroutineTest::DaysOfTheWeek() { return {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}; }

std::vector<int> CustomCoroutineTest::Animals() { return {3, 1, 4, 1, 5, 9, 2, 6, 5, 3}; }

CustomCoroutineTest::Routine CustomCoroutineTest::VornWaitForSec(float delay) {
  // Held by shared pointer because a std::function can be copied, and copies must add to the same
  // sum.
  auto waited = std::make_shared<float>(0.f);
  return [waited, delay] {
    *waited += engine::Time::deltaTime();
    // With delay 1 and frames of 0.4 s the sums are 0.4, 0.8 and 1.2, so the third step finishes.
    return *waited < delay;
  };
}

void CustomCoroutineTest::test() const {
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& day : DaysOfTheWeek()) engine::Log::info("Day: " + day);
}

CustomCoroutineTest::Routine CustomCoroutineTest::testRoutine() {
  auto startedAt = std::make_shared<float>(engine::Time::realtimeSinceStartup());
  // -1 marks that the first step has not run yet.
  auto stepsLeft = std::make_shared<int>(-1);
  return [startedAt, stepsLeft] {
    if (*stepsLeft < 0) {
      engine::Log::info("Elapsed Time: " + std::to_string(engine::Time::realtimeSinceStartup() - *startedAt));
      *stepsLeft = 10;
    }
    // The first call sets 10 and leaves 9; the eleventh finds 0 and returns false.
    return (*stepsLeft)-- > 0;
  };
}

void CustomCoroutineTest::start() {
  _days = DaysOfTheWeek();
  _animals = Animals();
  startRoutine(testRoutine());
}

void CustomCoroutineTest::update() {
  // Stepped from a list of their own, so a routine may start others: those wait for the next frame.
  std::vector<Routine> running = std::move(_routines);
  _routines.clear();
  std::vector<Routine> kept;
  for (Routine& routine : running)
    if (routine()) kept.push_back(std::move(routine));
  // Routines started during the steps go behind the survivors, which keeps the starting order.
  kept.insert(kept.end(), std::make_move_iterator(_routines.begin()), std::make_move_iterator(_routines.end()));
  _routines = std::move(kept);
}
