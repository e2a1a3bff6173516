#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSprite.h"
#include "game/ui/ButtonClickLink.h"

namespace VornCore {

// A button with an on and an off look. The owner performs the toggle through onToggleAction,
// which returns the new on/off value; the button only shows it.
class StateButtonUI : public engine::Component {
 public:
  enum class State { Off = 0, On = 1 };

  struct StateInfo {
    State state = State::Off;
    engine::Ref<engine::UiSprite> sprite;
    void serialize(engine::Archive& ar);
  };

  void initialize(State state) { setState(state); }
  State state() const { return _state; }
  // Shows the first entry's sprite for the state; a state without an entry keeps the current sprite.
  void setState(State state);
  void onButtonAction();

  std::function<bool()> onToggleAction;
  // Designer listeners, run after every toggle.
  engine::Signal<>& onClick() { return _onClick; }

  std::vector<StateInfo>& stateInfos() { return _stateInfos; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void toggle();

  engine::Ref<engine::Button> _button;
  std::vector<StateInfo> _stateInfos;
  engine::Signal<> _onClick;
  State _state = State::Off;
  ButtonClickLink _click;
};

}  // namespace VornCore
