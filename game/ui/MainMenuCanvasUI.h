#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataSO.h"
#include "game/ui/ButtonClickLink.h"

// The main menu: names the level Play opens and starts the game. The level manager lives in the
// game scene, so from the start the title comes from the saved progress itself, with the number
// of tutorial levels the game scene's level manager deals first.
class MainMenuCanvasUI : public engine::Component {
 public:
  void refresh();
  void onPlayButtonAction();

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<engine::Text> _levelText;
  engine::Ref<DataSO> _dataSO;
  engine::Ref<engine::Button> _playButton;
  int _tutorialLevelCount = 0;
  VornCore::ButtonClickLink _playClick;
};
