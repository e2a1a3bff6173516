/*
 * Keeps the level title on the menu current and loads the game scene on a Play click. The click
 * link lives from enable to disable, and each enable also refreshes the title.
 */
#include "game/ui/MainMenuCanvasUI.h"

#include "engine/serial/Archive.h"
#include "framework/helpers/AppConstants.h"
#include "game/level/LevelManager.h"
#include "game/ui/MenuSceneLoad.h"

void MainMenuCanvasUI::serialize(engine::Archive& ar) {
  ar("_levelText", _levelText);
  ar("_dataSO", _dataSO);
  ar("_playButton", _playButton);
  ar("_tutorialLevelCount", _tutorialLevelCount);
}

void MainMenuCanvasUI::onEnable() {
  engine::Ref<MainMenuCanvasUI> self(this);
  _playClick.connect(_playButton.get(), [self] {
    if (MainMenuCanvasUI* menu = self.get()) menu->onPlayButtonAction();
  });
  refresh();
}

void MainMenuCanvasUI::onDisable() { _playClick.disconnect(); }

void MainMenuCanvasUI::refresh() {
  engine::Text* text = _levelText.get();
  if (!text) return;
  // A running level manager wins over the saved progress. Otherwise, with a tutorial count of 3, a
  // saved index of 2 asks for a tutorial title and 3 does not.
  if (LevelManager* levelManager = LevelManager::instance())
    text->setText(levelManager->levelTitle());
  else if (DataSO* data = _dataSO.get())
    text->setText(LevelManager::levelTitle(data->level, data->tutorialIndex < _tutorialLevelCount));
}

void MainMenuCanvasUI::onPlayButtonAction() { VornCore::loadMenuScene(Scenes::GameScene); }
