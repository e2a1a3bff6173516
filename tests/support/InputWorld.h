#pragma once

#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace test {

struct BoundInput {
  engine::Input input;
  engine::ScopedBinding<engine::Input> binding{&input};
};

// The test world with its own input layer bound, stepped one frame at a time with that frame's
// events. The input outlives the world, so components still reach it while they are torn down.
class InputWorld : public BoundInput, public TestWorld {
 public:
  explicit InputWorld(float screenHeight) { input.setScreenHeight(screenHeight); }

  void frame(std::vector<engine::InputEvent> events = {}) {
    input.queue(events);
    input.beginFrame();
    frames(1);
  }
};

}  // namespace test
