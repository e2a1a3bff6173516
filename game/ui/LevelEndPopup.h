#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BasePopup.h"
#include "game/audio/AudioPlayer.h"
#include "game/ui/PopupReveal.h"

namespace VornCore {

// What the success and failure popups share: a container that is on while shown, a last button
// that fades in through its own canvas group, and an entrance that fades the popup in and then
// runs its show sequence. Each popup gives its sequence and the parts it prepares.
template <class TData>
class LevelEndPopup : public BasePopup<TData> {
 public:
  void hide(float duration, bool initialize) override {
    BasePopup<TData>::hide(duration, initialize);
    if (engine::GameObject* container = _container.get()) container->setActive(false);
  }

 protected:
  void serializeContainer(engine::Archive& ar) { ar("_container", _container); }

  void onDisable() override {
    BasePopup<TData>::onDisable();
    this->stopAllRoutines();
  }

  // The initialize step both share: the last button's canvas group, prepared parts, hidden.
  void initializeWith(engine::Button* lastButton, const char* buttonName) {
    if (lastButton) _buttonCanvasGroup = lastButton->getComponent<engine::CanvasGroup>();
    if (!_buttonCanvasGroup)
      logError(std::string("the ") + buttonName + " button has no canvas group: it is pressable at once");
    prepare();
    hide(0.f, false);
  }

  // Container on, every part of the sequence off.
  virtual void prepare() = 0;
  virtual engine::Routine showSequence() = 0;
  virtual const char* popupName() const = 0;

  // Prepares, plays the popup's sound and fades it in over duration; the show sequence starts
  // when the fade completes (at once, logged, without a canvas group to fade).
  void enter(AudioFX sound, float duration) {
    prepare();
    AudioPlayer::PlaySFX(sound);
    engine::CanvasGroup* group = this->_canvasGroup.get();
    if (!group) {
      logError("no canvas group on the popup's first child: no fade");
      restartSequence();
      return;
    }
    engine::Ref<LevelEndPopup> self(this);
    PopupReveal::fadeIn(*group, duration).onComplete([self] {
      if (LevelEndPopup* popup = self.get()) popup->restartSequence();
    });
  }

  // The sequence's last step: the button fades in, then takes presses.
  engine::Routine revealLastButton(engine::Component* button, float duration) {
    PopupReveal::setActive(button, true);
    engine::CanvasGroup* group = _buttonCanvasGroup.get();
    if (!group) co_return;
    {
      engine::Wait done = PopupReveal::fadeIn(*group, duration, engine::Ease::Linear).waitForCompletion();
      co_await done;
    }
    if (engine::CanvasGroup* again = _buttonCanvasGroup.get()) again->blocksRaycasts = true;
  }

  // The last button takes no presses until its fade has ended.
  void holdLastButton() {
    if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) group->blocksRaycasts = false;
  }

  engine::Ref<engine::GameObject> _container;
  engine::RoutineHandle _coroutine;
  engine::Ref<engine::CanvasGroup> _buttonCanvasGroup;

 private:
  // Built piece by piece: gcc 12 warns falsely (-Wrestrict) on "[" + a string.
  void logError(std::string_view what) const {
    std::string line = "[";
    line += popupName();
    line += "] ";
    line += what;
    engine::Log::error(line);
  }

  // One sequence at a time: a second show starts it again from the top.
  void restartSequence() {
    this->stopAllRoutines();
    _coroutine = this->startRoutine(showSequence());
  }
};

}  // namespace VornCore
