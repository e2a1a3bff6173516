/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. Each test builds a sequence, moves time on in quarter seconds, and compares values
 * or a log of timed events. Once added, a tween belongs to its sequence, which decides when it
 * plays, rewinds or dies. Quarter seconds are exact in binary, so the event times and many of the
 * values can be compared without a tolerance.
 */
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

struct SequenceTest : TweenFixture {
  float now = 0.f;
  std::vector<std::string> events;

  void advance(int quarters) {
    for (int i = 0; i < quarters; ++i) {
      // Time moves before the step, so an event is stamped with the end of the step in which it
      // fires.
      now += 0.25f;
      step(1);
    }
  }
  Tween::Callback note(std::string what) {
    // The time is read when the event fires, not when the callback is made; four characters turn
    // 0.750000 into 0.75.
    return [this, what] { events.push_back(what + "@" + std::to_string(now).substr(0, 4)); };
  }
  Tween linear(float& v, float end, float duration) {
    return Tween::to<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).setEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, IntervalsJoinsInsertsAndDelayPlaceEveryItem) {
  float a = 0, b = 0, c = 0, d = 0;
  Sequence s = Tween::sequence();
  // Before the prepend, a runs from 0 to 1, b and c start together at 1.5, d starts at 0.75 (0.5
  // plus its own delay), and the callback sits at 2.5. The prepended interval moves everything by
  // 0.25.
  s.append(linear(a, 1, 1).onStart(note("a")))
      .appendInterval(0.5f)
      .append(linear(b, 1, 1).onStart(note("b")))
      .join(linear(c, 1, 0.5f).onStart(note("c")).onComplete(note("c done")))
      .insert(0.5f, linear(d, 1, 0.25f).setDelay(0.25f).onStart(note("d")))
      .appendCallback(note("callback"))
      .prependInterval(0.25f);
  // The sequence's own delay is not part of its duration, but moves each event by 0.5: a starts at
  // 0.25 + 0.5 = 0.75.
  s.setDelay(0.5f).onComplete(note("done"));
  EXPECT_FLOAT_EQ(s.duration(), 2.75f);
  advance(16);
  EXPECT_EQ(events, (std::vector<std::string>{"a@0.75", "d@1.50", "b@2.25", "c@2.25", "c done@2.75", "callback@3.25",
                                              "done@3.25"}));
  EXPECT_FLOAT_EQ(a + b + c + d, 4.f);
}

TEST_F(SequenceTest, LoopedSequenceReplaysTweensOfOneValueFromTheSameStart) {
  float v = 0;
  int callbacks = 0;
  Sequence s = Tween::sequence();
  // The second tween must start from the 2 left by the first, although v is 0 while the sequence
  // is being built.
  s.append(linear(v, 2, 1)).append(linear(v, 0, 1)).appendCallback([&] { ++callbacks; });
  s.setLoops(2);
  std::vector<float> seen;
  for (int i = 0; i < 16; ++i) {
    advance(1);
    seen.push_back(v);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0, 0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0}));
  EXPECT_EQ(callbacks, 2);
  EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysItsTweensBackwards) {
  float a = 0, b = 0;
  Sequence s = Tween::sequence();
  s.append(linear(a, 1, 1)).append(linear(b, 1, 1));
  s.setLoops(2, LoopType::Yoyo);
  advance(10);  // 2.5 s: half way back through b
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  advance(6);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(SequenceTest, NestedSequencesPlayInPlace) {
  float a = 0, b = 0;
  Sequence inner = Tween::sequence();
  // Inside outer, this sequence starts at 0.5 s, so b waits until 1 s and ends at 1.5 s.
  inner.appendInterval(0.5f).append(linear(b, 1, 0.5f));
  Sequence outer = Tween::sequence();
  outer.append(linear(a, 1, 0.5f)).append(inner);
  advance(3);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0);
  advance(2);
  EXPECT_FLOAT_EQ(b, 0.5f);
  advance(1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FALSE(outer.isActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensSilently) {
  float a = 0;
  int childCallbacks = 0, kills = 0;
  // Both callbacks raise the same counter, so a zero at the end proves that neither ran.
  Tween child = linear(a, 1, 1).onComplete([&] { ++childCallbacks; }).onKill([&] { ++childCallbacks; });
  Sequence s = Tween::sequence();
  s.append(child).onKill([&] { ++kills; });
  advance(2);
  child.kill();  // nested: refused, the sequence owns it
  EXPECT_TRUE(child.isActive());
  s.kill();
  advance(4);
  EXPECT_FALSE(child.isActive());
  EXPECT_EQ(childCallbacks, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, RewindRestoresTheFirstStartOfEachValue) {
  Transform& t = makeTransform();
  t.setLocalScale({1, 1, 1});
  t.setLocalPosition({0, 0, 0});
  Sequence s = Tween::sequence();
  s.append(Tween::scale(t, 2.f, 0.5f)).append(Tween::scale(t, 3.f, 0.5f)).join(Tween::moveLocalY(t, 4.f, 0.5f));
  // At 0.75 s both scale tweens have started. Rewinding has to end on the first one's start of 1,
  // not on the 2 from which the second set out.
  advance(3);
  s.rewind();
  EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));
  // A rewound sequence is paused and moves again only after play().
  s.play();
  advance(4);
  EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(t.localPosition(), Vector3(0, 4, 0));
}

TEST_F(SequenceTest, ADestroyedTargetDropsOnlyItsTween) {
  Transform& doomed = makeTransform("doomed");
  float v = 0;
  Sequence s = Tween::sequence();
  s.append(Tween::moveX(doomed, 5.f, 1.f)).join(linear(v, 1, 1));
  advance(1);
  // The tween has already started on this object. From here on it must be skipped, while the
  // joined tween keeps its timing and the sequence still ends.
  runtime.destroyImmediate(&doomed.gameObject());
  advance(3);
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_FALSE(s.isActive());
}

}  // namespace
}  // namespace engine
