#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/data/ConfigSO.h"
#include "game/ui/HintBubble.h"
#include "game/ui/RotaterUI.h"

class Level;

namespace VornCore {

// Asks the item platform to swap the selected tool with the next one. Hidden while a tool is
// held, during the move to the next part and whenever the part's supply holds no other tool
// (from the part's start).
class SwitchItemUI : public engine::Component {
 public:
  void show();
  void hide();
  void showPopup();
  void hidePopup(bool instant);
  void destroyHint();
  // Clears only the flag and leaves the button's visibility as it is.
  void reset() { _lastItemLeft = false; }
  void onButtonClick();

  bool isShown() const;
  bool isHintPopupActive() const { return _hint.isActive(); }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  HintBubble::Timings hintTimings() const { return {_showDelay, _showHintDuration, _hideDelay, _hideDuration}; }
  void lastItemLeft();
  // Whether the level's active part offers a tool besides the one up; true when that is unknown.
  static bool offersAnotherTool(const Level* level);
  void partStarted(const Level* level);
  void onSlotsEmpty(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);
  void onTransitionOn(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { hide(); }
  void onTransitionOff(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);
  void onMouseDown(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { hide(); }
  void onMouseUp(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);
  void onLastItemLeft(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { lastItemLeft(); }
  void onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);

  engine::Ref<ConfigSO> _configSO;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Button> _btn;
  engine::Ref<RotaterUI> _rotater;
  engine::Ref<engine::CanvasGroup> _hintPopupCanvasGroup;
  float _hideDelay = 5.f;
  float _showDelay = 1.5f;
  float _showHintDuration = 0.3f;
  float _hideDuration = 0.1f;
  bool _lastItemLeft = false;
  HintBubble _hint;
  engine::Signal<>::Token _clickToken = 0;
};

}  // namespace VornCore
