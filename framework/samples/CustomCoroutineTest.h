#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// A hand-made routine runner beside the engine's own: each routine is a step function, and the
// runner steps every routine once a frame in the order they were started, dropping those that
// are finished. At start it runs a test routine that logs how long its first step took to come
// and then steps ten more frames.
class CustomCoroutineTest : public engine::Component {
 public:
  // One step per call; false once the routine has finished.
  using Routine = std::function<bool()>;

  void startRoutine(Routine routine) { _routines.push_back(std::move(routine)); }
  std::size_t runningRoutines() const { return _routines.size(); }

  // Logs every day of the week, twice.
  void test() const;

  static std::vector<std::string> DaysOfTheWeek();
  static std::vector<int> Animals();
  // Steps once a frame until the summed frame times reach delay.
  static Routine VornWaitForSec(float delay);

 protected:
  void start() override;
  void update() override;

 private:
  Routine testRoutine();

  std::vector<Routine> _routines;
  std::vector<std::string> _days;
  std::vector<int> _animals;
};
