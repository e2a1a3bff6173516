/*
 * Checks how queued window events become the per-frame state a game polls: touches, mouse buttons,
 * scroll and keys. Each test queues events, calls beginFrame once and reads the result, so a table
 * row stands for one frame. Events use y down and touches y up, which makes the screen height part
 * of each expected position. A press and its release are never shown in the same frame; what does
 * not fit is kept for later frames.
 */
#include "engine/core/ScopedBinding.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

using engine::InputEvent;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Window y maps to kHeight - y, so 1900 in an event reads as 20 in a touch.
constexpr float kHeight = 1920.f;

// One row of a table: what arrives before beginFrame and what touch 0 must look like after it.
struct Frame {
  // In window pixels, y down, unlike the positions expected below.
  std::vector<InputEvent> events;
  int touchCount;
  TouchPhase phase;  // read only when touchCount is 1
  Vector2 position;  // y up
  // Movement since the previous frame, y up.
  Vector2 delta;
};

// Feeds each frame's events, then checks touch 0 as the game would read it that frame.
void runFrames(const std::vector<Frame>& frames) {
  // One instance lives through the whole table, so a row depends on the rows before it.
  engine::Input input;
  input.setScreenHeight(kHeight);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    input.queue(f.events);
    input.beginFrame();
    // A fatal failure leaves only this helper; the calling test goes on to its next statement.
    ASSERT_EQ(input.touchCount(), f.touchCount) << "frame " << i;
    if (f.touchCount == 0) continue;
    engine::Touch t = input.getTouch(0);
    EXPECT_EQ(t.fingerId, 0) << "frame " << i;
    EXPECT_EQ(t.phase, f.phase) << "frame " << i;
    EXPECT_EQ(t.position, f.position) << "frame " << i;
    EXPECT_EQ(t.deltaPosition, f.delta) << "frame " << i;
    // Button 0 and touch 0 are two views of the same press: down matches Began, up matches Ended
    // or Canceled.
    EXPECT_EQ(input.getMouseButtonDown(0), f.phase == TouchPhase::Began) << "frame " << i;
    EXPECT_EQ(input.getMouseButtonUp(0),
              f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled)
        << "frame " << i;
  }
}

}  // namespace

TEST(Input, PressHoldMoveRelease) {
  // Moves without a press make no touch. Two moves in one frame merge: from (10, 20) to (15, 40)
  // is a single delta of (5, 20). A move to the same spot counts as Stationary, and the release
  // still carries its own last movement of (1, 0).
  runFrames({
      {{InputEvent::mouseMove({5, 1900})}, 0, {}, {}, {}},
      {{InputEvent::mouseDown({10, 1900})}, 1, TouchPhase::Began, {10, 20}, {0, 0}},
      {{}, 1, TouchPhase::Stationary, {10, 20}, {0, 0}},
      {{InputEvent::mouseMove({12, 1890}), InputEvent::mouseMove({15, 1880})},
       1, TouchPhase::Moved, {15, 40}, {5, 20}},
      {{InputEvent::mouseMove({15, 1880})}, 1, TouchPhase::Stationary, {15, 40}, {0, 0}},
      {{InputEvent::mouseUp({16, 1880})}, 1, TouchPhase::Ended, {16, 40}, {1, 0}},
      {{InputEvent::mouseMove({100, 100})}, 0, {}, {}, {}},
  });
}

TEST(Input, PressAndReleaseInOneFrameGiveTwoFrames) {
  // The release is held back one frame; otherwise a game polling once per frame would never see
  // the press.
  runFrames({
      {{InputEvent::mouseDown({10, 1000}), InputEvent::mouseUp({10, 1000})},
       1, TouchPhase::Began, {10, 920}, {0, 0}},
      {{}, 1, TouchPhase::Ended, {10, 920}, {0, 0}},
      {{}, 0, {}, {}, {}},
  });
}

TEST(Input, TwoClicksInOneFrameAreSpreadOverFourFrames) {
  // All four events arrive at once, but each change of the button takes a frame of its own, so the
  // three empty rows only drain the queue. The second click keeps its own position, 1920 - 1910 =
  // 10.
  runFrames({
      {{InputEvent::mouseDown({1, 1920}), InputEvent::mouseUp({1, 1920}),
        InputEvent::mouseDown({2, 1910}), InputEvent::mouseUp({2, 1910})},
       1, TouchPhase::Began, {1, 0}, {0, 0}},
      {{}, 1, TouchPhase::Ended, {1, 0}, {0, 0}},
      {{}, 1, TouchPhase::Began, {2, 10}, {0, 0}},
      {{}, 1, TouchPhase::Ended, {2, 10}, {0, 0}},
      {{}, 0, {}, {}, {}},
  });
}

TEST(Input, FocusLossCancelsTheTouch) {
  // After the cancel the real release still arrives and must not produce a second end.
  runFrames({
      {{InputEvent::mouseDown({10, 1000})}, 1, TouchPhase::Began, {10, 920}, {0, 0}},
      {{InputEvent::focusLost()}, 1, TouchPhase::Canceled, {10, 920}, {0, 0}},
      {{InputEvent::mouseUp({10, 1000})}, 0, {}, {}, {}},
  });
  // Pressed and focus lost in the same frame: the cancel waits for the next frame.
  runFrames({
      {{InputEvent::mouseDown({10, 1000}), InputEvent::focusLost()},
       1, TouchPhase::Began, {10, 920}, {0, 0}},
      {{}, 1, TouchPhase::Canceled, {10, 920}, {0, 0}},
      {{}, 0, {}, {}, {}},
  });
}

TEST(Input, MousePositionIsFlippedAndOtherButtonsMakeNoTouch) {
  engine::Input input;
  input.setScreenHeight(960.f);
  input.queue(InputEvent::mouseDown({30, 0}, 1));
  input.queue(InputEvent::mouseWheel({0, 2}));
  input.beginFrame();
  // A window y of 0 is the top edge and reads as the full height, 960; further down, 960 reads as
  // 0.
  EXPECT_EQ(input.mousePosition(), Vector2(30, 960));
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_TRUE(input.getMouseButtonDown(1));
  EXPECT_TRUE(input.getMouseButton(1));
  EXPECT_FALSE(input.getMouseButton(0));
  EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 2));
  input.queue(InputEvent::mouseMove({30, 960}));
  input.beginFrame();
  EXPECT_EQ(input.mousePosition(), Vector2(30, 0));
  // Down lasts one frame while held stays true until a release; scroll likewise falls back to zero
  // in a frame without wheel events.
  EXPECT_FALSE(input.getMouseButtonDown(1));
  EXPECT_TRUE(input.getMouseButton(1));
  EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 0));
  // Asking for a button that was not pressed or a touch past the count is allowed: the first reads
  // false, the second gives a Canceled touch.
  EXPECT_FALSE(input.getMouseButton(7));
  EXPECT_EQ(input.getTouch(3).phase, TouchPhase::Canceled);
}

TEST(Input, KeyDownHeldUpAndFocusLossReleasesKeys) {
  engine::Input input;
  struct Step {
    std::vector<InputEvent> events;
    bool held, down, up;
  };
  // A tap within one frame shows as held first and as released in the next. Repeated downs of a
  // held key give one press only. Losing focus releases the key, so the real key-up that follows
  // reports nothing more.
  const Step steps[] = {
      {{InputEvent::keyDown(Key::Space), InputEvent::keyUp(Key::Space)}, true, true, false},
      {{}, false, false, true},
      {{InputEvent::keyDown(Key::Space), InputEvent::keyDown(Key::Space)}, true, true, false},
      {{}, true, false, false},
      {{InputEvent::focusLost()}, false, false, true},
      {{InputEvent::keyUp(Key::Space)}, false, false, false},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    input.queue(steps[i].events);
    input.beginFrame();
    EXPECT_EQ(input.getKey(Key::Space), steps[i].held) << "step " << i;
    EXPECT_EQ(input.getKeyDown(Key::Space), steps[i].down) << "step " << i;
    EXPECT_EQ(input.getKeyUp(Key::Space), steps[i].up) << "step " << i;
    EXPECT_FALSE(input.getKey(Key::Escape));
  }
}

TEST(Input, CurrentFollowsTheBoundInstance) {
  // With nothing bound, current() still returns a usable instance, one without touches.
  EXPECT_EQ(engine::Input::current().touchCount(), 0);
  {
    engine::Input input;
    // Declared after input, so it ends first and the binding never outlives the instance it points
    // to.
    engine::ScopedBinding<engine::Input> binding(&input);
    input.queue(InputEvent::mouseDown({1, 1}));
    input.beginFrame();
    EXPECT_EQ(&engine::Input::current(), &input);
    EXPECT_EQ(engine::Input::current().touchCount(), 1);
  }
  // A destroyed instance unbinds itself.
  EXPECT_EQ(engine::Input::current().touchCount(), 0);
}

// Extra fingers, frame by frame: each touch as (fingerId, phase, position), in touch order.
TEST(Input, ExtraFingersFollowTouchZeroInTheOrderTheyWentDown) {
  struct Seen {
    int fingerId;
    TouchPhase phase;
    Vector2 position;  // y up
  };
  struct Step {
    std::vector<InputEvent> events;
    std::vector<Seen> touches;
  };
  using E = InputEvent;
  // Finger ids from the events (70, 71) are mapped to the lowest free id from 1 up, while 0 stays
  // with the mouse and is listed first even when pressed later. A reused id does not restore the
  // old place: the new finger 1 comes after 2. An up for the unknown finger 99 and a second down
  // of 71 change nothing.
  const Step steps[] = {
      {{E::fingerDown(70, {100, 1900})}, {{1, TouchPhase::Began, {100, 20}}}},
      {{E::mouseDown({10, 1900}), E::fingerDown(71, {200, 1900})},
       {{0, TouchPhase::Began, {10, 20}}, {1, TouchPhase::Stationary, {100, 20}}, {2, TouchPhase::Began, {200, 20}}}},
      {{E::fingerMove(70, {100, 1800})},
       {{0, TouchPhase::Stationary, {10, 20}}, {1, TouchPhase::Moved, {100, 120}}, {2, TouchPhase::Stationary, {200, 20}}}},
      // Lifted and put down again in one frame: the new press waits a frame.
      {{E::fingerUp(70, {100, 1800}), E::fingerDown(70, {300, 1900})},
       {{0, TouchPhase::Stationary, {10, 20}}, {1, TouchPhase::Ended, {100, 120}}, {2, TouchPhase::Stationary, {200, 20}}}},
      // The freed id 1 goes to the next finger down.
      {{}, {{0, TouchPhase::Stationary, {10, 20}}, {2, TouchPhase::Stationary, {200, 20}}, {1, TouchPhase::Began, {300, 20}}}},
      {{E::fingerUp(99, {0, 0}), E::fingerDown(71, {0, 0})},
       {{0, TouchPhase::Stationary, {10, 20}}, {2, TouchPhase::Stationary, {200, 20}}, {1, TouchPhase::Stationary, {300, 20}}}},
      {{E::focusLost()},
       {{0, TouchPhase::Canceled, {10, 20}}, {2, TouchPhase::Canceled, {200, 20}}, {1, TouchPhase::Canceled, {300, 20}}}},
      {{E::fingerUp(71, {0, 0}), E::mouseUp({10, 1900})}, {}},
  };
  engine::Input input;
  input.setScreenHeight(kHeight);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    input.queue(steps[i].events);
    input.beginFrame();
    // Fatal, because the loop below would otherwise compare touches that are not there.
    ASSERT_EQ(input.touchCount(), int(steps[i].touches.size())) << "step " << i;
    for (std::size_t t = 0; t < steps[i].touches.size(); ++t) {
      const engine::Touch touch = input.getTouch(int(t));
      EXPECT_EQ(touch.fingerId, steps[i].touches[t].fingerId) << "step " << i << " touch " << t;
      EXPECT_EQ(touch.phase, steps[i].touches[t].phase) << "step " << i << " touch " << t;
      EXPECT_EQ(touch.position, steps[i].touches[t].position) << "step " << i << " touch " << t;
    }
    EXPECT_EQ(input.getTouch(int(steps[i].touches.size())).phase, TouchPhase::Canceled) << "past the last touch";
  }
}
