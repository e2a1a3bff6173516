#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprite.h"
#include "framework/events/Event.h"
#include "game/data/DataSO.h"

namespace VornCore {

enum class SoundStatus { None = 0, On = 1, Off = 2 };

// The sound on/off button. It only shows the setting and announces a change; the audio manager
// stores the setting. The pause popup's sound toggle changes the setting without a word, so the
// button reads it again when the game resumes.
class SoundUI : public engine::Component {
 public:
  void initialize();
  void setStatus(SoundStatus status);
  void onButtonClickAction();

  SoundStatus status() const { return _status; }
  bool statusAsBool() const { return _status == SoundStatus::On; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void onPauseStateChanged(engine::Object*, Vorn::Event<bool>& paused);

  engine::Ref<DataSO> _dataSO;
  SoundStatus _status = SoundStatus::None;
  engine::Ref<engine::Image> _soundImage;
  engine::Ref<engine::UiSprite> _onSprite;
  engine::Ref<engine::UiSprite> _offSprite;
  engine::Ref<engine::Button> _btn;
  engine::Signal<>::Token _clickToken{};
};

}  // namespace VornCore
