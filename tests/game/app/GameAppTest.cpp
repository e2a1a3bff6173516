#include "game/app/GameApp.h"

#include <gtest/gtest.h>

#include "engine/debug/DebugGui.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tests/support/HeadlessGame.h"

TEST(GameApp, StartSceneLoadsAndRunsHeadless) {
  test::HeadlessGame game;
  ASSERT_TRUE(game.started());
  game.runFrames(30);
  EXPECT_EQ(engine::Time::frameCount(), 30);
  ASSERT_TRUE(engine::Camera::main());
  // The start scene stays loaded beside the scene its scene manager switched to.
  EXPECT_NE(game.runtime().findScene("Start"), nullptr);
  EXPECT_EQ(game.runtime().activeScene()->name(), "Main Scene");
  EXPECT_EQ(engine::DebugGui::current(), nullptr) << "headless runs have no debug GUI";
}

TEST(GameApp, MissingStartSceneFailsCleanly) {
  engine::Log::Capture capture;
  test::HeadlessGame game("No Such Scene");
  EXPECT_FALSE(game.started());
  EXPECT_TRUE(capture.contains("could not be loaded"));
}

TEST(GameApp, HeadlessFramesUseAFixedDelta) {
  test::HeadlessGame game;
  ASSERT_TRUE(game.started());
  game.runFrames(60);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.f / 60.f) << "however long the frames took";
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.f, 1e-4f);
}
