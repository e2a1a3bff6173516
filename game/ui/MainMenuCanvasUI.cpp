#include "game/ui/MainMenuCanvasUI.h"

#include "engine/serial/Archive.h"
#include "framework/helpers/AppConstants.h"
#include "game/level/LevelManager.h"
#include "game/ui/MenuSceneLoad.h"

void MainMenuCanvasUI::serialize(engine::Archive& ar) {
  ar("_levelText", _levelText);
  ar("_playButton", _playButton);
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
  // The level manager lives in the game scene; the menu's own text stays until one is loaded.
  LevelManager* levelManager = LevelManager::instance();
  if (!levelManager || !_levelText) return;
  _levelText->setText("Level " + std::to_string(levelManager->level()));
}

void MainMenuCanvasUI::onPlayButtonAction() { VornCore::loadMenuScene(Scenes::GameScene); }
