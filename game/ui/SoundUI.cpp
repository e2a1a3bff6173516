/*
 * Keeps a toggle's sprite in step with the saved sound flag and announces clicks as an event.
 * initialize reads the flag at start and again when a pause ends, while a click flips the local
 * status and dispatches the result. Both paths meet in setStatus, which picks the sprite. The
 * saved data is read here but not written.
 */
#include "game/ui/SoundUI.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/events/VornConstantsEvents.h"
#include "framework/extensions/VornExtensions.h"
#include "game/data/DataSO.h"
#include "game/events/Events.h"

namespace VornCore {

void SoundUI::serialize(engine::Archive& ar) {
  ar("_dataSO", _dataSO);
  ar("_status", _status);
  ar("_soundImage", _soundImage);
  ar("_onSprite", _onSprite);
  ar("_offSprite", _offSprite);
}

void SoundUI::awake() {
  _btn = getComponent<engine::Button>();
  if (!_btn) engine::Log::error("[SoundUI] '" + gameObject().name() + "' has no button: the toggle cannot be clicked");
}

void SoundUI::onEnable() {
  if (engine::Button* button = _btn.get()) _clickToken = button->onClick().connect([this] { onButtonClickAction(); });
  Vorn::VornExtensions::addListener(this, Events::LEVEL_PAUSE_STATE_CHANGED, &SoundUI::onPauseStateChanged);
}

void SoundUI::onDisable() {
  if (engine::Button* button = _btn.get()) button->onClick().disconnect(_clickToken);
  _clickToken = {};
  Vorn::VornExtensions::removeListener(this, Events::LEVEL_PAUSE_STATE_CHANGED, &SoundUI::onPauseStateChanged);
}

void SoundUI::onPauseStateChanged(engine::Object*, Vorn::Event<bool>& paused) {
  // The event carries true when the pause begins, and nothing needs rereading then.
  if (!paused.data()) initialize();
}

void SoundUI::start() { initialize(); }

void SoundUI::initialize() {
  const DataSO* data = _dataSO.get();
  if (!data) engine::Log::error("[SoundUI] no saved settings (_dataSO) linked: the toggle shows sound off");
  setStatus(data && data->sound ? SoundStatus::On : SoundStatus::Off);
}

void SoundUI::setStatus(SoundStatus status) {
  // The default None differs from both On and Off, so the first initialize gets past this check
  // and sets the sprite.
  if (status == _status) return;
  _status = status;
  if (engine::Image* image = _soundImage.get()) image->sprite = status == SoundStatus::On ? _onSprite : _offSprite;
}

void SoundUI::onButtonClickAction() {
  // Any status but On turns On. The flip comes before the event because statusAsBool reads the new
  // status.
  setStatus(_status == SoundStatus::On ? SoundStatus::Off : SoundStatus::On);
  Vorn::Event<bool> changed(Vorn::VornConstants::Events::SETTINGS_SOUND_STATE_CHANED, statusAsBool());
  Vorn::VornExtensions::dispatchEvent(this, changed);
}

}  // namespace VornCore
