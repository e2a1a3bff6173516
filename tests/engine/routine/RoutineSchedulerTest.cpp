/*
 * Checks when coroutine routines resume, how they nest, how they are stopped and what happens to
 * their exceptions. Harness owns a clock and a scheduler and calls the fixed step, update and end
 * of frame phases in the runtime's order, noting which one is active. Small routines write to a
 * log or a Resumed record, and the tests compare those with exact frame numbers. Most routines
 * take references to test locals, so those locals must outlive the last resumption.
 */
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

enum class Phase { Outside, Fixed, Update, EndOfFrame };

// A clock and a scheduler driven in the runtime's frame order.
struct Harness {
  FrameClock clock;
  // Declared after the clock because it is built from it; members are constructed in this order
  // and destroyed in reverse.
  RoutineScheduler scheduler{clock};
  Phase phase = Phase::Outside;
  std::vector<std::string> log;
  std::vector<std::string> errors;

  Harness() {
    // The sink captures this, so a Harness must stay where it was constructed.
    scheduler.setErrorSink([this](std::string_view message) { errors.emplace_back(message); });
  }

  // `beforeRoutines` stands for the components' start and update, which run before routines.
  void frame(float delta = 0.02f, const std::function<void()>& beforeRoutines = {}) {
    // One frame may hold no fixed steps or several, depending on the scaled time; paused, there
    // are none.
    const int steps = clock.beginFrame(delta);
    for (int i = 0; i < steps; ++i) {
      clock.beginFixedStep();
      phase = Phase::Fixed;
      scheduler.afterFixedStep();
      clock.endFixedStep();
    }
    // The phase is set before each scheduler call so that a routine resumed inside that call
    // records the right one.
    phase = Phase::Update;
    if (beforeRoutines) beforeRoutines();
    scheduler.update();
    phase = Phase::EndOfFrame;
    scheduler.endOfFrame();
    phase = Phase::Outside;
  }

  void frames(int count, float delta = 0.02f) {
    for (int i = 0; i < count; ++i) frame(delta);
  }
};

struct Resumed {
  // Frame -1 means not resumed, since the clock's counted frames start at 1.
  int frame = -1;
  Phase phase = Phase::Outside;
  friend bool operator==(const Resumed&, const Resumed&) = default;
};

// The wait is taken by value and so lives in the coroutine's own frame, whereas h and resumed are
// references and must outlive the routine.
Routine awaitOnce(Wait wait, const Harness& h, Resumed& resumed) {
  co_await std::move(wait);
  resumed = {h.clock.frameCount(), h.phase};
}

// Logs "<name>0", then "<name>1" ... after each of `frames` next-frame waits.
Routine logFrames(std::vector<std::string>& log, std::string name, int frames) {
  log.push_back(name + "0");
  for (int i = 1; i <= frames; ++i) {
    co_await nextFrame();
    log.push_back(name + std::to_string(i));
  }
}

// Its destructor runs when the coroutine frame holding it is destroyed, even if the routine is
// suspended and never finishes. That makes the release of a stopped routine visible.
struct Guard {
  bool& destroyed;
  ~Guard() { destroyed = true; }
};

Routine guarded(bool& destroyed, Routine inner) {
  Guard guard{destroyed};
  co_await std::move(inner);
}

Routine guardedWait(bool& destroyed, float seconds) {
  Guard guard{destroyed};
  co_await waitSeconds(seconds);
}

struct WaitCase {
  const char* name;
  std::function<Wait(const Harness&)> wait;
  float timeScale;
  int frames;
  Resumed expected;  // frame -1: still waiting after `frames` frames
};

// Each routine starts in frame 1 before the routine phase, as a component's start would.
TEST(RoutineScheduler, EachWaitResumesInItsPhase) {
  // The routine starts in frame 1, and that frame's time does not count toward its wait. So 0.1 s
  // at 0.02 s a frame is 5 frames more, ending in frame 6; at double speed each frame adds 0.04 s,
  // and the third reaches 0.12 s in frame 4. Waits resumed in update end in frame 2 at the
  // earliest, even with a condition already true, while end of frame still comes in frame 1.
  const WaitCase cases[] = {
      {"next frame", [](const Harness&) { return nextFrame(); }, 1.f, 5, {2, Phase::Update}},
      {"zero seconds", [](const Harness&) { return waitSeconds(0.f); }, 1.f, 5, {2, Phase::Update}},
      {"0.1 s of 0.02 s frames", [](const Harness&) { return waitSeconds(0.1f); }, 1.f, 10, {6, Phase::Update}},
      {"1 s of 0.02 s frames", [](const Harness&) { return waitSeconds(1.f); }, 1.f, 60, {51, Phase::Update}},
      {"seconds at double speed", [](const Harness&) { return waitSeconds(0.1f); }, 2.f, 10, {4, Phase::Update}},
      {"seconds hold when paused", [](const Harness&) { return waitSeconds(0.05f); }, 0.f, 20, {-1, Phase::Outside}},
      {"real time runs when paused", [](const Harness&) { return waitSecondsRealtime(0.05f); }, 0.f, 20,
       {4, Phase::Update}},
      {"real time ignores speed", [](const Harness&) { return waitSecondsRealtime(0.1f); }, 2.f, 10,
       {6, Phase::Update}},
      {"until",
       [](const Harness& h) { return waitUntil([&h] { return h.clock.frameCount() >= 4; }); },
       1.f,
       10,
       {4, Phase::Update}},
      {"until already true", [](const Harness&) { return waitUntil([] { return true; }); }, 1.f, 5, {2, Phase::Update}},
      {"while",
       [](const Harness& h) { return waitWhile([&h] { return h.clock.frameCount() < 4; }); },
       1.f,
       10,
       {4, Phase::Update}},
      {"end of frame", [](const Harness&) { return endOfFrame(); }, 1.f, 5, {1, Phase::EndOfFrame}},
      {"next fixed step", [](const Harness&) { return nextFixedStep(); }, 1.f, 5, {2, Phase::Fixed}},
      {"no fixed step when paused", [](const Harness&) { return nextFixedStep(); }, 0.f, 20, {-1, Phase::Outside}},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.clock.setTimeScale(c.timeScale);
    Resumed resumed;
    RoutineHandle handle;
    h.frame(0.02f, [&] { handle = h.scheduler.start(1, awaitOnce(c.wait(h), h, resumed)); });
    // One frame has already run, so this brings the total to c.frames.
    h.frames(c.frames - 1);
    EXPECT_EQ(resumed, c.expected);
    // A routine that has resumed has nothing left to do and is finished; one expected at -1 must
    // still be running.
    EXPECT_EQ(h.scheduler.running(handle), c.expected.frame == -1);
  }
}

TEST(RoutineScheduler, FirstStepRunsInsideStart) {
  Harness h;
  const RoutineHandle waiting = h.scheduler.start(1, logFrames(h.log, "a", 2));
  // With no waits the routine is over before start returns. Its handle is still valid, which is a
  // separate question from whether it is running.
  const RoutineHandle instant = h.scheduler.start(1, logFrames(h.log, "b", 0));
  EXPECT_EQ(h.log, (std::vector<std::string>{"a0", "b0"}));
  EXPECT_TRUE(h.scheduler.running(waiting));
  EXPECT_TRUE(instant.valid());
  EXPECT_FALSE(h.scheduler.running(instant));

  h.frames(2);
  EXPECT_EQ(h.log, (std::vector<std::string>{"a0", "b0", "a1", "a2"}));
  EXPECT_FALSE(h.scheduler.running(waiting));
  // An empty Routine is accepted and yields a handle that is not running.
  EXPECT_FALSE(h.scheduler.running(h.scheduler.start(1, Routine())));
}

Routine outer(std::vector<std::string>& log) {
  log.push_back("outer begins");
  co_await logFrames(log, "waits", 1);
  log.push_back("outer after waits");
  // This inner routine never waits, so the outer one carries on in the same frame.
  co_await logFrames(log, "instant", 0);
  log.push_back("outer after instant");
}

Routine throwsAfterAFrame() {
  co_await nextFrame();
  throw std::runtime_error("boom");
}

// The exception crosses from the inner routine into the co_await of the outer one, where an
// ordinary catch handles it. Since it is caught there, the scheduler reports no error.
Routine catchesInner(std::vector<std::string>& log) {
  try {
    co_await throwsAfterAFrame();
  } catch (const std::runtime_error& e) {
    log.push_back(std::string("caught ") + e.what());
  }
}

TEST(RoutineScheduler, NestedRoutines) {
  Harness h;
  const RoutineHandle handle = h.scheduler.start(1, outer(h.log));
  EXPECT_EQ(h.log, (std::vector<std::string>{"outer begins", "waits0"}));

  h.frame();
  EXPECT_EQ(h.log, (std::vector<std::string>{"outer begins", "waits0", "waits1", "outer after waits", "instant0",
                                             "outer after instant"}));
  EXPECT_FALSE(h.scheduler.running(handle));

  h.log.clear();
  h.scheduler.start(1, catchesInner(h.log));
  h.frame();
  EXPECT_EQ(h.log, (std::vector<std::string>{"caught boom"}));
  EXPECT_TRUE(h.errors.empty());
}

TEST(RoutineScheduler, StopByHandle) {
  Harness h;
  bool outerGone = false;
  bool innerGone = false;
  // Two nested frames, each with its own guard: stopping the outer handle must also destroy the
  // inner routine it is waiting on.
  const RoutineHandle handle = h.scheduler.start(1, guarded(outerGone, guardedWait(innerGone, 0.05f)));
  ASSERT_TRUE(h.scheduler.running(handle));

  h.scheduler.stop(handle);
  EXPECT_FALSE(h.scheduler.running(handle));
  EXPECT_TRUE(outerGone);
  EXPECT_TRUE(innerGone);
  // Stopping a handle a second time does nothing.
  h.scheduler.stop(handle);

  // The stale handle must not reach a later routine that reuses its slot.
  const RoutineHandle later = h.scheduler.start(1, logFrames(h.log, "later", 3));
  h.scheduler.stop(handle);
  EXPECT_TRUE(h.scheduler.running(later));

  const RoutineHandle finished = h.scheduler.start(1, logFrames(h.log, "done", 0));
  h.scheduler.stop(finished);
  h.frames(3);
  EXPECT_EQ(h.log, (std::vector<std::string>{"later0", "done0", "later1", "later2", "later3"}));
  EXPECT_TRUE(h.errors.empty());

  bool pendingGone = false;
  {
    // Destroying a scheduler must destroy the routines still waiting in it, here one with 10
    // seconds to go.
    RoutineScheduler scheduler(h.clock);
    scheduler.start(1, guardedWait(pendingGone, 10.f));
  }
  EXPECT_TRUE(pendingGone);
}

TEST(RoutineScheduler, StopAllLeavesOtherOwners) {
  Harness h;
  const RoutineHandle a1 = h.scheduler.start(7, logFrames(h.log, "a", 5));
  const RoutineHandle a2 = h.scheduler.start(7, logFrames(h.log, "b", 5));
  const RoutineHandle other = h.scheduler.start(8, logFrames(h.log, "c", 5));
  // a0, b0 and c0 were logged inside start, so stopping owner 7 can only prevent a1 and b1.
  h.scheduler.stopAll(7);
  h.frame();
  EXPECT_FALSE(h.scheduler.running(a1));
  EXPECT_FALSE(h.scheduler.running(a2));
  EXPECT_TRUE(h.scheduler.running(other));
  EXPECT_EQ(h.log, (std::vector<std::string>{"a0", "b0", "c0", "c1"}));
}

// The handle is taken by reference because it is assigned after start returns. The first wait
// makes sure it is read later than that; a copy would hold the empty handle.
Routine stopsItself(RoutineScheduler& scheduler, const RoutineHandle& self, std::vector<std::string>& log) {
  co_await nextFrame();
  // Stopping a routine from within its own body cannot destroy it while it runs. It goes on to the
  // next co_await and is not resumed from there.
  scheduler.stop(self);
  log.push_back("runs on to its next wait");
  co_await nextFrame();
  log.push_back("never");
}

Routine stopsOwnerAtOnce(RoutineScheduler& scheduler, std::vector<std::string>& log) {
  // This runs in the first step, before start has returned a handle, so stopping by owner has to
  // reach a routine that is still being started.
  scheduler.stopAll(3);
  log.push_back("first step ends");
  co_await nextFrame();
  log.push_back("never");
}

Routine stopsItsStarter(RoutineScheduler& scheduler, const RoutineHandle& starter) {
  scheduler.stop(starter);
  co_await nextFrame();
}

Routine startsItsStopper(RoutineScheduler& scheduler, const RoutineHandle& self, std::vector<std::string>& log) {
  co_await nextFrame();
  // The new routine's first step runs inside this call and stops the caller, which must survive
  // until its own next wait.
  scheduler.start(5, stopsItsStarter(scheduler, self));
  log.push_back("starter runs on");
  co_await nextFrame();
  log.push_back("never");
}

TEST(RoutineScheduler, RoutinesStoppingThemselves) {
  Harness h;
  RoutineHandle self;
  self = h.scheduler.start(1, stopsItself(h.scheduler, self, h.log));
  const RoutineHandle atOnce = h.scheduler.start(3, stopsOwnerAtOnce(h.scheduler, h.log));
  RoutineHandle starter;
  starter = h.scheduler.start(4, startsItsStopper(h.scheduler, starter, h.log));
  EXPECT_FALSE(h.scheduler.running(atOnce));

  h.frames(3);
  // The first entry is logged during start; the other two come in the first frame, in the order
  // their routines were started.
  EXPECT_EQ(h.log, (std::vector<std::string>{"first step ends", "runs on to its next wait", "starter runs on"}));
  EXPECT_FALSE(h.scheduler.running(self));
  EXPECT_FALSE(h.scheduler.running(starter));
}

// Takes a function that makes waits because each round of the loop needs a fresh one.
Routine countEach(std::function<Wait()> wait, int& count) {
  for (;;) {
    co_await wait();
    ++count;
  }
}

Routine startsCounter(RoutineScheduler& scheduler, std::function<Wait()> wait, int& count) {
  co_await wait();
  scheduler.start(2, countEach(wait, count));
}

TEST(RoutineScheduler, StartedDuringAPhaseIsNotResumedInIt) {
  const std::pair<const char*, std::function<Wait()>> cases[] = {
      {"update", nextFrame}, {"end of frame", endOfFrame}, {"fixed step", nextFixedStep}};
  for (const auto& [name, wait] : cases) {
    SCOPED_TRACE(name);
    Harness h;
    int count = 0;
    h.scheduler.start(1, startsCounter(h.scheduler, wait, count));
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
      h.frame();
      counts.push_back(count);
    }
    // The counter is started in the middle of frame 1's phase. Being resumed in that same phase
    // would give 1, 2, 3; waiting for the next frame gives 0, 1, 2.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));
  }
}

Routine throwsAtOnce() {
  throw std::runtime_error("bad start");
  // Never reached, but it makes the function a coroutine. Without it the exception would be thrown
  // in the test while the argument is built, before the scheduler sees a routine.
  co_return;
}

TEST(RoutineScheduler, ExceptionsAreReportedAndStopTheRoutine) {
  Harness h;
  Resumed never;
  const RoutineHandle thrower = h.scheduler.start(42, throwsAfterAFrame());
  const RoutineHandle atStart = h.scheduler.start(43, throwsAtOnce());
  const RoutineHandle badPredicate =
      h.scheduler.start(44, awaitOnce(waitUntil([]() -> bool { throw std::logic_error("bad check"); }), h, never));
  const RoutineHandle bystander = h.scheduler.start(1, logFrames(h.log, "ok", 3));
  h.frame();

  EXPECT_FALSE(h.scheduler.running(thrower));
  EXPECT_FALSE(h.scheduler.running(atStart));
  EXPECT_FALSE(h.scheduler.running(badPredicate));
  EXPECT_TRUE(h.scheduler.running(bystander));
  // The bad start is reported at once, during start. The other two follow in the frame, in the
  // order their routines were started, and the bystander keeps running.
  ASSERT_EQ(h.errors.size(), 3u);
  EXPECT_NE(h.errors[0].find("bad start"), std::string::npos);
  // The message must name the owner, 43, so that the failure can be traced to it.
  EXPECT_NE(h.errors[0].find("43"), std::string::npos);
  EXPECT_NE(h.errors[1].find("boom"), std::string::npos);
  EXPECT_NE(h.errors[2].find("bad check"), std::string::npos);
}

}  // namespace
}  // namespace engine
