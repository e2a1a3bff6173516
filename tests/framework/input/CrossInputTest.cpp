/*
 * Checks how mouse events become one phase a frame: down, held, up or none. The fixture subscribes
 * to the three notices and records their names, and frame() queues events, begins the input frame
 * and calls OnUpdate, in that order. The notices are static and outlive each test, so whatever a
 * test connects it must also disconnect.
 */
#include "framework/input/CrossInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/input/Input.h"

namespace {

using VornCore::InputSystem::CrossInput;

class CrossInputTest : public ::testing::Test {
 protected:
  CrossInputTest() {
    input.setScreenHeight(100.f);
    // The order of the tokens matters: the destructor disconnects them by index. The callbacks
    // hold this, so they must not outlive the fixture.
    tokens = {CrossInput::onMouseButtonDown.connect([this] { raised.push_back("down"); }),
              CrossInput::onMouseButtonUp.connect([this] { raised.push_back("up"); }),
              CrossInput::onMouseButton.connect([this] { raised.push_back("held"); })};
  }
  ~CrossInputTest() override {
    CrossInput::onMouseButtonDown.disconnect(tokens[0]);
    CrossInput::onMouseButtonUp.disconnect(tokens[1]);
    CrossInput::onMouseButton.disconnect(tokens[2]);
  }
  // One frame with these events; the notices it raised.
  std::string frame(std::vector<engine::InputEvent> events) {
    input.queue(events);
    input.beginFrame();
    // Cleared just before the update, so the returned text holds this frame's notices alone; two
    // in one frame would read like "down,up".
    raised.clear();
    CrossInput::OnUpdate();
    std::string all;
    for (const auto& r : raised) all += (all.empty() ? "" : ",") + r;
    return all;
  }

  engine::Input input;
  engine::ScopedBinding<engine::Input> inputBinding{&input};
  std::vector<int> tokens;
  std::vector<std::string> raised;
};

TEST_F(CrossInputTest, PhaseTable) {
  using E = engine::InputEvent;
  struct Row {
    std::vector<E> events;
    std::string raised;
    bool down, held, up, any;
  };
  // These rows are successive frames of one press, not separate cases, so their order matters. The
  // down and up frames do not count as held, but hasAnyInput is true for all three phases.
  const std::vector<Row> rows{
      {{}, "", false, false, false, false},
      {{E::mouseDown({10, 20})}, "down", true, false, false, true},
      {{}, "held", false, true, false, true},
      {{E::mouseMove({12, 22})}, "held", false, true, false, true},
      {{E::mouseUp({12, 22})}, "up", false, false, true, true},
      {{}, "", false, false, false, false},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(frame(rows[i].events), rows[i].raised);
    EXPECT_EQ(CrossInput::GetMouseButtonDown(), rows[i].down);
    EXPECT_EQ(CrossInput::GetMouseButton(), rows[i].held);
    EXPECT_EQ(CrossInput::GetMouseButtonUp(), rows[i].up);
    EXPECT_EQ(CrossInput::hasAnyInput(), rows[i].any);
  }
}

TEST_F(CrossInputTest, PressAndReleaseInOneFrameGiveADownFrameThenAnUpFrame) {
  using E = engine::InputEvent;
  // The release arrives in the same frame but is kept for the next one, so that listeners see both
  // phases of a quick click.
  EXPECT_EQ(frame({E::mouseDown({10, 20}), E::mouseUp({10, 20})}), "down");
  // Window y 20 on a screen 100 high is 80 from the bottom.
  EXPECT_EQ(CrossInput::mousePosition(), (engine::Vector3{10.f, 80.f, 0.f}));
  EXPECT_EQ(frame({}), "up");
  EXPECT_EQ(frame({}), "");
  // With no press there is no position to report, and the zero vector comes back.
  EXPECT_EQ(CrossInput::mousePosition(), engine::Vector3{});
}

TEST_F(CrossInputTest, SubscribingDuringACallbackIsSafeAndWaitsForTheNextNotice) {
  int late = 0;
  std::vector<int> added;
  int token = CrossInput::onMouseButton.connect([&] {
    // Fifty new callbacks are enough to make a growing list move its storage while it is being
    // walked.
    for (int i = 0; i < 50; ++i) added.push_back(CrossInput::onMouseButton.connect([&] { ++late; }));
  });
  frame({engine::InputEvent::mouseDown({1, 1})});
  frame({});
  EXPECT_EQ(late, 0) << "callbacks added during a notice wait for the next one";
  // Must happen before the next held frame, or the callback would add fifty more.
  CrossInput::onMouseButton.disconnect(token);
  frame({});
  EXPECT_EQ(late, 50);
  // These callbacks refer to the local counter, so none may stay connected after the test.
  for (int t : added) CrossInput::onMouseButton.disconnect(t);
}

}  // namespace
