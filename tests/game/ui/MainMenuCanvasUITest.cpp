/*
 * Checks that the main menu shows the current level and that its Play button starts a scene load.
 * The first test uses the real canvas template and the shared DataSO asset, once without a level
 * manager and once with one. The second builds a bare menu that has neither source for the level.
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
#include "tests/support/GameplayWorld.h"

namespace {

// The main menu canvas as the main scene instantiates it.
class MainMenuCanvasUITest : public ::testing::Test, public test::GameplayWorld {
 protected:
  // The asset is loaded through the same store the template and the level manager use, so a level
  // written through this pointer is the one they read.
  MainMenuCanvasUITest() { data = assets.load<DataSO>("data/DataSO.json").get(); }
  engine::Text* levelText(engine::GameObject* canvas) {
    return canvas->transform().find("LevelText")->gameObject().getComponent<engine::Text>();
  }
  DataSO* data = nullptr;
};

TEST_F(MainMenuCanvasUITest, ShowsTheSavedLevelWithOrWithoutALevelManager) {
  data->level = 7;
  engine::GameObject* menu = instantiate("templates/ui/MainMenuCanvas.json");
  EXPECT_EQ(levelText(menu)->text(), "Level 7") << "the main scene has no level manager";

  LevelManager* levels = runtime.createObject("LevelManager")->addComponent<LevelManager>();
  engine::setField(*levels, "_dataSO", "data/DataSO.json", &assets);
  data->level = 9;
  // Changing the data alone does not update the label; the menu reads the level again when
  // refresh() is called.
  menu->getComponent<MainMenuCanvasUI>()->refresh();
  EXPECT_EQ(levelText(menu)->text(), "Level 9");
}

TEST_F(MainMenuCanvasUITest, WithNeitherItKeepsItsOwnTextAndPlayStillLoadsTheGame) {
  auto* scenes = runtime.createObject("SceneManager")->addComponent<VornCore::SceneManager>().get();
  engine::GameObject* o = makeUi("Menu");
  engine::Text* text = o->addComponent<engine::Text>();
  text->setText("Level ?");
  engine::Button* play = makeUi("Play", &o->transform())->addComponent<engine::Button>();
  o->setActive(false);
  // Added while the object is inactive, so both fields are set before activation makes the menu
  // look for a level. Finding none, it must leave the text alone and still wire up Play.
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
