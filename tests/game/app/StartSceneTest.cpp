/*
 * Follows the start scene through its switch to the main scene, checking the loading screen and
 * the scene manager on the way.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/SceneManager.h"
#include "support/HeadlessGame.h"

namespace {

TEST(StartSceneTest, ReachesMainSceneBehindTheMainLoadingScreen) {
  test::HeadlessGame game;
  ASSERT_TRUE(game.started());
  // A single frame stops the run while the load is still going on, the only time the screen can be
  // seen showing.
  game.runFrames(1);
  engine::GameObject* screen = nullptr;
  for (auto* s : game.runtime().findObjectsOfType<VornCore::LoadingScreens::LoadingScreen>(true))
    if (s->Type() == VornCore::Enums::LoadingScreenType::Main) screen = &s->gameObject();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->activeInHierarchy()) << "the main loading screen shows while Main Scene loads";

  game.runFrames(120);
  engine::Scene* active = game.runtime().activeScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->name(), "Main Scene");
  // The same pointer is used after the switch, so the screen's object has to outlive it.
  EXPECT_FALSE(screen->activeInHierarchy());
  VornCore::SceneManager* manager = VornCore::SceneManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->CurrentScene(), "Main Scene");
  EXPECT_FALSE(manager->isLoading());
}

}  // namespace
