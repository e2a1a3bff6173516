#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BasePopup.h"
#include "game/ui/PopupReveal.h"

namespace VornCore {

// What the success, failure and video tutorial popups share: a container that is on while shown,
// an entrance that fades the popup in and then runs its show sequence (one at a time: a second
// show starts it again), and a last button that fades in through its own canvas group and takes
// presses only once it is shown. Each popup gives its sequence and the parts it prepares.
template <class TData>
class SequencedPopup : public BasePopup<TData> {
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

  // The initialize step they share: the last button's canvas group, prepared parts, hidden.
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
  // When the fade-in has ended, just before the show sequence starts.
  virtual void onFadedIn() {}

  // Prepares and fades the popup in over duration, after delay; the show sequence starts when the
  // fade completes (at once, logged, without a canvas group to fade).
  void enter(float duration, float delay = 0.f) {
    prepare();
    engine::CanvasGroup* group = this->_canvasGroup.get();
    if (!group) {
      logError("no canvas group on the popup's first child: no fade");
      startSequence();
      return;
    }
    // A fade still running from an earlier show must not start this show's sequence early.
    engine::Tween::killAll(*group);
    engine::Ref<SequencedPopup> self(this);
    PopupReveal::fadeIn(*group, duration).setDelay(delay).onComplete([self] {
      if (SequencedPopup* popup = self.get()) popup->startSequence();
    });
  }

  // The sequence's last step: the button fades in (after delay; the engine's default ease unless
  // one is given), then takes presses.
  engine::Routine revealLastButton(engine::Component* button, float duration, std::optional<engine::Ease> ease,
                                   float delay = 0.f) {
    PopupReveal::setActive(button, true);
    engine::CanvasGroup* group = _buttonCanvasGroup.get();
    if (!group) co_return;
    {
      engine::Tween fade = ease ? PopupReveal::fadeIn(*group, duration, *ease) : PopupReveal::fadeIn(*group, duration);
      fade.setDelay(delay);
      engine::Wait done = fade.waitForCompletion();
      co_await done;
    }
    if (engine::CanvasGroup* again = _buttonCanvasGroup.get()) again->blocksRaycasts = true;
  }

  void logError(std::string_view what) const {
    // Built piece by piece: gcc 12 warns falsely (-Wrestrict) on "[" + a string.
    std::string line = "[";
    line += popupName();
    line += "] ";
    line += what;
    engine::Log::error(line);
  }

  engine::Ref<engine::GameObject> _container;
  engine::RoutineHandle _coroutine;
  engine::Ref<engine::CanvasGroup> _buttonCanvasGroup;

 private:
  void startSequence() {
    onFadedIn();
    this->stopAllRoutines();
    // The last button takes no presses until its fade has ended.
    if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) group->blocksRaycasts = false;
    _coroutine = this->startRoutine(showSequence());
  }
};

}  // namespace VornCore
