/*
 * Tests single tweens from creation to their end: start values, loops, callbacks, rewinding,
 * linked objects and handles. Creating a tween registers it with the engine, and nothing moves
 * until an update, apart from the from() forms, which set their start at once. A Tween is a light
 * handle; the engine owns the running state, so a handle can outlive its tween and must then do
 * nothing. Most tests call step(), which updates tweens alone, while those that need time scale or
 * routines call frames() to run the whole runtime. Callbacks capture local variables by reference,
 * so a tween must not outlast them and be updated again.
 */
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
  float a = 0.f;
  Tween::to<float>([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f);
  step(2);
  // Half way through OutQuad is 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
  EXPECT_FLOAT_EQ(a, 0.75f);

  tweens.setDefaultEase(Ease::Linear);
  float b = 0.f;
  Tween::to<float>([&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f);
  step(2);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstUpdateNotAtCreation) {
  float v = 0.f;
  Tween::to<float>([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f).setEase(Ease::Linear);
  // The change comes after creation but before the first update, so the tween runs from 6 to 10
  // and is at 8 half way. A start read at creation would give 5.
  v = 6.f;
  step(2);
  EXPECT_FLOAT_EQ(v, 8.f);
}

// One loop lasts four quarter steps. Five steps are a quarter into the second loop: Restart gives
// 0.25, Yoyo 0.75 on its way back, and Incremental 1.25, as it builds on the first loop's end.
struct LoopCase {
  LoopType type;
  int loops;
  // The endless Yoyo case runs 43 steps, or 10.75 loops. Ten are complete and the eleventh runs
  // forwards, which gives 0.75.
  int quarterSteps;
  float expected;
  // The last loop counts too, so a tween of three loops reports three.
  int stepCompletes;
  bool active;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 5, 0.25f, 1, true},     {LoopType::Yoyo, 2, 5, 0.75f, 1, true},
      {LoopType::Incremental, 2, 5, 1.25f, 1, true}, {LoopType::Yoyo, 2, 8, 0.f, 2, false},
      {LoopType::Incremental, 3, 12, 3.f, 3, false}, {LoopType::Yoyo, -1, 43, 0.75f, 10, true},
      {LoopType::Restart, 3, 12, 1.f, 3, false},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.type) << " loops " << c.loops << " steps " << c.quarterSteps);
    float v = 0.f;
    int stepCompletes = 0;
    Tween t = Tween::to<float>([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f)
                  .setEase(Ease::Linear)
                  .setLoops(c.loops, c.type)
                  .onStepComplete([&] { ++stepCompletes; });
    step(c.quarterSteps);
    EXPECT_FLOAT_EQ(v, c.expected);
    EXPECT_EQ(stepCompletes, c.stepCompletes);
    EXPECT_EQ(t.isActive(), c.active);
    // The endless case, and those stopped part way, are still running here and hold references to
    // this pass's locals. Left alive, they would write to dead variables in the next pass.
    t.kill();
  }
}

// Each way of ending a tween half way through, with the callbacks it should fire and the value it
// should leave. A plain kill freezes the value at 0.5, while the others bring it to the end value.
struct EndCase {
  const char* name;
  void (*end)(Tween&);
  int completes;
  int kills;
  float value;
};

TEST_F(TweenTest, KillCompleteAndNaturalEndFireTheirCallbacksOnce) {
  const EndCase cases[] = {
      {"kill", [](Tween& t) { t.kill(); }, 0, 1, 0.5f},
      {"kill completing", [](Tween& t) { t.kill(true); }, 1, 1, 1.f},
      {"complete", [](Tween& t) { t.complete(); }, 1, 1, 1.f},
      {"natural end", [](Tween&) {}, 1, 1, 1.f},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    float v = 0.f;
    int completes = 0, kills = 0;
    Tween t = Tween::to<float>([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f)
                  .setEase(Ease::Linear)
                  .onComplete([&] { ++completes; })
                  .onKill([&] { ++kills; });
    step(2);
    c.end(t);
    step(4);
    // The tween has ended by now in each case, so these calls on a dead handle must not fire a
    // callback again or move the value.
    t.kill(true);
    t.complete();
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(kills, c.kills);
    EXPECT_FLOAT_EQ(v, c.value);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteButKillCompletingStillKills) {
  int completes = 0;
  float v = 0.f;
  Tween t = Tween::to<float>([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).setLoops(-1).onComplete([&] {
    ++completes;
  });
  step(3);
  // An endless tween has no final state to jump to, so complete() leaves it running.
  t.complete();
  EXPECT_TRUE(t.isActive());
  // Asking to complete first must not stop the kill, but onComplete stays silent because the end
  // was never reached.
  t.kill(true);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, RewindRestoresStartValuesAndPausesUntilPlayed) {
  Transform& t = makeTransform();
  t.setPosition({1.f, 2.f, 0.f});
  Tween move = Tween::move(t, {5.f, 2.f, 0.f}, 1.f).setEase(Ease::Linear).setDelay(0.25f);
  // The first quarter second is spent on the delay, which leaves half of the way from 1 to 5.
  step(3);
  EXPECT_FLOAT_EQ(t.position().x, 3.f);
  move.rewind();
  EXPECT_EQ(t.position(), Vector3(1.f, 2.f, 0.f));
  EXPECT_TRUE(move.isActive());
  EXPECT_FALSE(move.isPlaying());
  // A full second passes without movement: rewinding also pauses, although the tween stays active.
  step(4);
  EXPECT_FLOAT_EQ(t.position().x, 1.f);
  move.play();
  step(3);  // the delay is waited again
  EXPECT_FLOAT_EQ(t.position().x, 3.f);
  // Passing false skips the delay, so one quarter step already covers a quarter of the way: 1 + 4
  // * 0.25 = 2.
  move.restart(false);
  step(1);
  EXPECT_FLOAT_EQ(t.position().x, 2.f);
}

TEST_F(TweenTest, FromValuesApplyAtOnce) {
  Transform& t = makeTransform();
  t.setLocalScale(Vector3::one());
  // The given 0 becomes the start and is applied before any update, so the object is not seen at
  // its old scale for a frame.
  Tween::scale(t, 1.f, 1.f).from(0.f).setEase(Ease::Linear);
  EXPECT_EQ(t.localScale(), Vector3::zero());
  step(2);
  EXPECT_EQ(t.localScale(), Vector3(0.5f, 0.5f, 0.5f));

  float v = 2.f;
  // Without an argument the ends swap: v jumps to 10 at once and then runs back to the 2 it held.
  Tween::to<float>([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f).from().setEase(Ease::Linear);
  EXPECT_FLOAT_EQ(v, 10.f);
  step(4);
  EXPECT_FLOAT_EQ(v, 2.f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  Transform& t = makeTransform();
  t.setPosition({1.f, 1.f, 0.f});
  // The target is worked out from the start, 1 + (-3) = -2, and only y may change.
  Tween::moveY(t, -3.f, 1.f).setRelative();
  step(4);
  EXPECT_EQ(t.position(), Vector3(1.f, -2.f, 0.f));
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutAnyCallback) {
  Transform& t = makeTransform();
  int updates = 0, completes = 0, kills = 0;
  Tween move = Tween::move(t, {4.f, 0.f, 0.f}, 1.f)
                   .onUpdate([&] { ++updates; })
                   .onComplete([&] { ++completes; })
                   .onKill([&] { ++kills; });
  float linked = 0.f;
  GameObject* owner = runtime.createObject("owner");
  // This tween has no target object, only a setter. The link ties its life to owner, so the setter
  // is not called once owner is gone.
  Tween value = Tween::value(0.f, 1.f, 1.f, [&](float x) { linked = x; }).setLink(*owner);
  step(1);
  // Only tween updates follow, with no runtime frame, so a requested destruction must already be
  // enough to drop the tween.
  runtime.destroy(&t.gameObject());
  runtime.destroyImmediate(owner);
  const float linkedBefore = linked;
  step(4);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 0);
  EXPECT_FLOAT_EQ(linked, linkedBefore);
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(value.isActive());
}

TEST_F(TweenTest, UnscaledDelayedCallRunsAtTimeScaleZeroWhileScaledTweensHold) {
  Transform& t = makeTransform();
  Tween move = Tween::moveX(t, 1.f, 0.5f);
  bool called = false;
  Tween call = Tween::delayedCall(0.5f, [&] { called = true; });
  // The last argument makes this call follow the time scale, which keeps it waiting at scale zero.
  // The call above leaves it out and runs on unscaled time.
  Tween scaledCall = Tween::delayedCall(0.5f, [] {}, false);
  Time::setTimeScale(0.f);
  frames(40);
  EXPECT_TRUE(called);
  EXPECT_FALSE(call.isActive());
  EXPECT_TRUE(scaledCall.isActive());
  EXPECT_FLOAT_EQ(t.position().x, 0.f);
  EXPECT_TRUE(move.isActive());
  Time::setTimeScale(1.f);
}

TEST_F(TweenTest, ZeroSecondDelayedCallRunsAtTheNextUpdateNotBefore) {
  int calls = 0;
  Tween::delayedCall(0.f, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  step(0, 0.f);
  // An update of zero length is enough for a delay of zero, but creation alone must not run the
  // callback.
  tweens.update(0.f, 0.f);
  EXPECT_EQ(calls, 1);
  step(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
  float a = 0.f, b = 0.f, c = 0.f;
  Tween tb;
  Tween tc;
  int aUpdates = 0;
  Tween ta = Tween::to<float>([&] { return a; }, [&](float x) { a = x; }, 1.f, 1.f);
  // ta was created before tb and is updated first, so it can kill tb before tb has moved b. The
  // lines after ta.kill() still use this lambda's captures, so the engine has to keep the callback
  // alive until it returns.
  ta.onUpdate([&] {
    ++aUpdates;
    tb.kill();
    ta.kill();
    tc = Tween::to<float>([&] { return c; }, [&](float x) { c = x; }, 1.f, 1.f);
    // A delayed call made here waits for the next update too.
    Tween::delayedCall(0.f, [&] { c = -1.f; });
  });
  tb = Tween::to<float>([&] { return b; }, [&](float x) { b = x; }, 1.f, 1.f);
  step(1);
  EXPECT_EQ(aUpdates, 1);
  EXPECT_FLOAT_EQ(b, 0.f);
  // Tweens made during an update wait for the next one, so neither tc nor the delayed call has
  // touched c yet.
  EXPECT_FLOAT_EQ(c, 0.f);
  EXPECT_TRUE(tc.isActive());
  step(1);
  EXPECT_EQ(aUpdates, 1);
  EXPECT_FLOAT_EQ(c, -1.f);  // tc moved first, then the delayed call ran
  // Only tc remains: ta and tb were killed, and the delayed call has run.
  EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenTest, StaleHandlesNeverReachALaterTweenInTheSameSlot) {
  float v = 0.f;
  Tween old = Tween::to<float>([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.25f);
  step(1);
  EXPECT_FALSE(old.isActive());
  float w = 0.f;
  Tween fresh = Tween::to<float>([&] { return w; }, [&](float x) { w = x; }, 1.f, 1.f);
  // The slot is reused at once, so the index alone cannot tell the two tweens apart and a handle
  // must carry something more.
  EXPECT_EQ(fresh.id().index, old.id().index);
  old.kill();
  old.complete();
  EXPECT_TRUE(fresh.isActive());
  // Had complete() on the old handle reached the new tween, w would be 1.
  EXPECT_FLOAT_EQ(w, 0.f);
}

TEST_F(TweenTest, KillAllOfATargetLeavesOthers) {
  Transform& a = makeTransform("a");
  Transform& b = makeTransform("b");
  int completes = 0;
  Tween::move(a, {1.f, 0.f, 0.f}, 1.f).onComplete([&] { ++completes; });
  Tween::scale(a, 2.f, 1.f).onComplete([&] { ++completes; });
  Tween other = Tween::move(b, {1.f, 0.f, 0.f}, 1.f);
  EXPECT_TRUE(Tween::isTweening(a));
  // The true completes each tween before killing it, so both callbacks run and the scale jumps to
  // its end. The result is the number of tweens stopped.
  EXPECT_EQ(Tween::killAll(a, true), 2);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(a.localScale(), Vector3(2.f, 2.f, 2.f));
  EXPECT_FALSE(Tween::isTweening(a));
  EXPECT_TRUE(other.isActive());
}

TEST_F(TweenTest, GrowingPastTheCapacityLogsAWarning) {
  tweens.setCapacity(2, 1);
  Log::Capture log;
  for (int i = 0; i < 3; ++i) Tween::delayedCall(1.f, [] {});
  EXPECT_TRUE(log.contains("more than 2 tweens"));
  // The capacity is a hint and not a limit: the third tween causes a warning but still runs.
  EXPECT_EQ(tweens.activeCount(), 3);
}

class Waiter : public Component {
 public:
  std::vector<int> resumedAt;
  // The handle is taken by value because a coroutine keeps its parameters while suspended; a
  // reference to the caller's temporary would be dead by the time the routine resumes.
  Routine waitFor(Tween tween) {
    co_await tween.waitForCompletion();
    resumedAt.push_back(Time::frameCount());
  }
};

TEST_F(TweenTest, RoutineWaitsForCompletionOrKill) {
  Transform& t = makeTransform();
  auto waiter = t.gameObject().addComponent<Waiter>();
  waiter->startRoutine(waiter->waitFor(Tween::moveX(t, 1.f, 0.5f)));
  Tween killed = Tween::delayedCall(10.f, [] {});
  waiter->startRoutine(waiter->waitFor(killed));
  // The move needs two frames of 0.25 s. The routine does not go on within the frame that
  // completes it, but in the next one, so it records 3.
  frames(3, 0.25f);
  EXPECT_EQ(waiter->resumedAt, std::vector<int>{3});  // completed in frame 2's tween phase
  // The ten-second call is far from done, so only the kill can release the second routine, which
  // goes on in the following frame.
  killed.kill();
  frames(1, 0.25f);
  EXPECT_EQ(waiter->resumedAt, (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace engine
