#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/WindowShapes.h"

namespace test {

// The gameplay world on the game's screen in a window of the test's shape; the phone's
// 1080 x 1920 is put back afterwards.
class WindowShapeWorld : public ::testing::TestWithParam<engine::ScreenSize>, public GameplayWorld {
 protected:
  void SetUp() override {
    screen = gameScreen(GetParam());
    engine::Screen::setSize(screen);
  }
  void TearDown() override { engine::Screen::setSize({1080, 1920}); }

  engine::ScreenSize screen;
};

}  // namespace test
