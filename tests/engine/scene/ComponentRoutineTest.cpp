/*
 * Checks when a routine owned by a component runs and what stops it, using an endless coroutine
 * that adds one to the fixture's int each time it is resumed. The tests read that count beside the
 * handle's running state, so a dropped routine shows up both as a count that stands still and as a
 * handle that no longer runs.
 */
#include <gtest/gtest.h>

#include "engine/routine/Wait.h"
#include "engine/scene/SceneRuntime.h"

namespace {

// Counts into the test's own int, which outlives the component.
struct Counter : engine::Component {
  int* ticks;
  explicit Counter(int& sink) : ticks(&sink) {}
  engine::Routine C_Tick() {
    for (;;) {
      ++*ticks;
      co_await engine::nextFrame();
    }
  }
};

struct ComponentRoutineTest : ::testing::Test {
  engine::SceneRuntime runtime;
  int ticks = 0;
  // Built from runtime, so runtime has to be declared above it; counter depends on object in the
  // same way.
  engine::GameObject* object = runtime.createObject("O");
  Counter* counter = object->addComponent<Counter>(ticks);

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(1.f / 60.f);
  }
};

TEST_F(ComponentRoutineTest, FirstStepIsSynchronousAndDisablingDoesNotStop) {
  auto handle = counter->startRoutine(counter->C_Tick());
  EXPECT_EQ(ticks, 1);
  counter->setEnabled(false);
  frames(2);
  // One step from the start itself plus one for each of the two frames: 1 + 2 = 3.
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(runtime.routines().running(handle));
}

TEST_F(ComponentRoutineTest, DeactivatingOrDestroyingTheObjectStopsIt) {
  auto handle = counter->startRoutine(counter->C_Tick());
  object->setActive(false);
  frames(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(runtime.routines().running(handle));
  object->setActive(true);
  frames(2);
  EXPECT_EQ(ticks, 1) << "a stopped routine does not resume on reactivation";

  handle = counter->startRoutine(counter->C_Tick());
  runtime.destroy(object);
  EXPECT_FALSE(runtime.routines().running(handle)) << "a destroyed owner's routine never runs again";
  frames(1);
  // The earlier 1 plus the synchronous first step of the second start; the frame after the destroy
  // adds nothing.
  EXPECT_EQ(ticks, 2);
}

TEST_F(ComponentRoutineTest, StartOnAnInactiveObjectIsRefused) {
  object->setActive(false);
  auto handle = counter->startRoutine(counter->C_Tick());
  EXPECT_FALSE(handle.valid());
  EXPECT_EQ(ticks, 0);
}

}  // namespace
