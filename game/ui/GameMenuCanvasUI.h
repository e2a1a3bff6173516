#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/data/ConfigSO.h"
#include "game/data/DataSO.h"
#include "game/level/GameFailType.h"
#include "game/ui/ButtonClickLink.h"

namespace VornCore {

class PopupManager;

// The game scene's menu: on a level's end it blocks input, waits a second and opens the success
// or failure popup; its settings button opens the pause popup. A scene missing a level-end popup
// moves on at once (next level on success, the same level again on failure) and logs it, so the
// level loop never stalls.
class GameMenuCanvasUI : public engine::Component {
 public:
  void showSuccess();
  void showFailure(GameFailType failType);
  void onNextAction();
  void onRetryAction();
  void onMainMenuAction();
  void onSettingsAction();

  // Reloads the game scene behind the intermediate loading screen.
  static void reloadGameScene();

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {}
  void onLevelCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);
  void onLevelFailed(engine::Object*, Vorn::Event<GameFailType>& event);
  void disableInput();
  // The scene's popup of type T, or null (logged, naming the caller) when the scene has none.
  template <class T>
  T* findPopup(const char* caller);

  engine::Ref<engine::Text> _levelText;
  engine::Ref<DataSO> _dataSO;
  engine::Ref<ConfigSO> _configSO;
  engine::Ref<PopupManager> _popupManager;
  // Scene wiring: the HUD's pause button.
  engine::Ref<engine::Button> _settingsButton;
  ButtonClickLink _settingsClick;
};

}  // namespace VornCore
