/*
 * Checks the main menu's level label and Play button, on the real canvas template and on a small
 * hand-built menu that has no save data. The template tests change the loaded data and then call
 * refresh(), so the label has to follow the tutorial index first and the level number after it.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/DataSO.h"
#include "game/level/LevelManager.h"
#include "game/ui/MainMenuCanvasUI.h"
#include "tests/support/ContentJson.h"
#include "tests/support/GameplayWorld.h"

namespace {

// The main menu canvas as the main scene instantiates it.
class MainMenuCanvasUITest : public ::testing::Test, public test::GameplayWorld {
 protected:
  // A raw pointer to the store's object, not a copy, so edits made here are what the menu reads.
  MainMenuCanvasUITest() { data = assets.load<DataSO>("data/DataSO.json").get(); }
  engine::Text* levelText(engine::GameObject* canvas) {
    return canvas->transform().find("LevelText")->gameObject().getComponent<engine::Text>();
  }
  DataSO* data = nullptr;
};

// It names what Play opens, in the words the game scene's title uses.
TEST_F(MainMenuCanvasUITest, NamesTheLevelPlayOpensWithOrWithoutALevelManager) {
  // Set before the canvas exists, because the first label is checked without a refresh().
  data->level = 1;
  data->tutorialIndex = 0;
  engine::GameObject* menu = instantiate("templates/ui/MainMenuCanvas.json");
  EXPECT_EQ(levelText(menu)->text(), "TUTORIAL") << "a fresh save opens the first tutorial level";
  data->tutorialIndex = 1;
  menu->getComponent<MainMenuCanvasUI>()->refresh();
  EXPECT_EQ(levelText(menu)->text(), "TUTORIAL");
  // Indexes 0 and 1 still name a tutorial; 2 is past the last one, so the level number takes over.
  data->tutorialIndex = 2;
  data->level = 7;
  menu->getComponent<MainMenuCanvasUI>()->refresh();
  EXPECT_EQ(levelText(menu)->text(), "LEVEL 7") << "the main scene has no level manager";

  LevelManager* levels = runtime.createObject("LevelManager")->addComponent<LevelManager>();
  engine::setField(*levels, "_dataSO", "data/DataSO.json", &assets);
  // Differs from the 7 shown before, so a label that was not refreshed fails.
  data->level = 9;
  menu->getComponent<MainMenuCanvasUI>()->refresh();
  EXPECT_EQ(levelText(menu)->text(), "LEVEL 9");
}

// The menu counts the tutorial levels itself; it must count the ones the game scene deals.
TEST_F(MainMenuCanvasUITest, CountsAsManyTutorialLevelsAsTheGameSceneDeals) {
  engine::GameObject* menu = instantiate("templates/ui/MainMenuCanvas.json");
  std::size_t tutorials =
      test::componentFields(test::contentFile("scenes/Game Scene.json"), "LevelManager")["_tutorialLevels"].size();
  // Without this, a missing or empty list would match a count of zero and the test would pass
  // while comparing nothing.
  ASSERT_GT(tutorials, 0u);
  EXPECT_EQ(engine::getField(*menu->getComponent<MainMenuCanvasUI>(), "_tutorialLevelCount"), tutorials);
}

TEST_F(MainMenuCanvasUITest, WithNeitherItKeepsItsOwnTextAndPlayStillLoadsTheGame) {
  auto* scenes = runtime.createObject("SceneManager")->addComponent<VornCore::SceneManager>().get();
  engine::GameObject* o = makeUi("Menu");
  engine::Text* text = o->addComponent<engine::Text>();
  // A text the menu would not produce itself, so finding it unchanged shows the label was left
  // alone.
  text->setText("Level ?");
  engine::Button* play = makeUi("Play", &o->transform())->addComponent<engine::Button>();
  o->setActive(false);
  // Gets its label and button but no data reference, and the world holds no level manager either.
  MainMenuCanvasUI* menu = o->addComponent<MainMenuCanvasUI>();
  engine::setField(*menu, "_levelText", refTo(*text));
  engine::setField(*menu, "_playButton", refTo(*play));
  o->setActive(true);
  EXPECT_EQ(text->text(), "Level ?");
  engine::PointerEventData pointer;
  play->onPointerClick(pointer);
  EXPECT_TRUE(scenes->isLoading());
}

}  // namespace
