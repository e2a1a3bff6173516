#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/BasePopup.h"
#include "game/data/DataSO.h"
#include "game/ui/BasicButtonUI.h"
#include "game/ui/ButtonClickLink.h"
#include "game/ui/StateButtonUI.h"

namespace VornCore {

// The pause menu: blocks input while open and switches haptics and sound in the saved settings.
class PausePopup : public BasePopup<DataSO*> {
 public:
  void show(DataSO* data, float duration) override;
  void hide(float duration, bool initialize) override;
  void initialize() override;
  void updateData(DataSO*) {}
  void onContinueAction();
  void onCloseAction();
  void onQuitAction();
  void onHapticAction() {}
  void onSoundAction() {}

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void prepare();
  void showSavedSettings();
  void leave();
  // Whether the gameplay controller took touches when the popup opened (true without one).
  bool inputEnabled() const;

  engine::Ref<DataSO> _dataSO;
  engine::Ref<engine::GameObject> _container;
  engine::Ref<BasicButtonUI> _quitButton;
  engine::Ref<StateButtonUI> _hapticStateButton;
  engine::Ref<StateButtonUI> _soundStateButton;
  engine::Ref<engine::Button> _continueButton;
  engine::Ref<engine::Button> _closeButton;
  // What closing gives back: input comes back only if it was on when the popup opened, so a
  // pause during a part transition does not hand touches back before the transition ends.
  bool _restoreInput = false;
  bool _isOpen = false;
  engine::Signal<>::Token _quitToken = 0;
  ButtonClickLink _continueClick;
  ButtonClickLink _closeClick;
};

}  // namespace VornCore
