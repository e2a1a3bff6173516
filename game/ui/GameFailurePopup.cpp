#include "game/ui/GameFailurePopup.h"

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/helpers/AppConstants.h"
#include "game/audio/AudioPlayer.h"
#include "game/ui/MenuSceneLoad.h"
#include "game/ui/PopupReveal.h"

namespace VornCore {

void GameFailurePopup::AnimationInfo::serialize(engine::Archive& ar) {
  ar("titleScaleDuration", titleScaleDuration);
  ar("heartIconScaleDuration", heartIconScaleDuration);
  ar("tryAgainButtonFadeInDuration", tryAgainButtonFadeInDuration);
}

void GameFailurePopup::serialize(engine::Archive& ar) {
  BasePopup::serialize(ar);
  ar("_container", _container);
  ar("_levelFailureTitle", _levelFailureTitle);
  ar("_heartContainer", _heartContainer);
  ar("_notEnoughBallCountText", _notEnoughBallCountText);
  ar("_tryAgainButton", _tryAgainButton);
  ar("_closeButton", _closeButton);
  ar("_animationInfo", _animationInfo);
}

void GameFailurePopup::onEnable() {
  BasePopup::onEnable();
  engine::Ref<GameFailurePopup> self(this);
  _tryAgainClick.connect(_tryAgainButton.get(), [self] {
    if (GameFailurePopup* popup = self.get()) popup->onTryAgainAction();
  });
  _closeClick.connect(_closeButton.get(), [self] {
    if (GameFailurePopup* popup = self.get()) popup->onCloseAction();
  });
}

void GameFailurePopup::onDisable() {
  BasePopup::onDisable();
  _tryAgainClick.disconnect();
  _closeClick.disconnect();
  stopAllRoutines();
}

void GameFailurePopup::initialize() {
  if (engine::Button* button = _tryAgainButton.get()) _buttonCanvasGroup = button->getComponent<engine::CanvasGroup>();
  if (!_buttonCanvasGroup)
    engine::Log::error("[GameFailurePopup] the try-again button has no canvas group: it is pressable at once");
  prepare();
  hide(0.f, false);
}

void GameFailurePopup::prepare() {
  if (engine::GameObject* container = _container.get()) container->setActive(true);
  PopupReveal::setActive(_closeButton.get(), false);
  PopupReveal::setActive(_levelFailureTitle.get(), false);
  PopupReveal::setActive(_heartContainer.get(), false);
  PopupReveal::setActive(_tryAgainButton.get(), false);
  PopupReveal::setActive(_notEnoughBallCountText.get(), false);
}

void GameFailurePopup::show(GameFailType failType, float duration) {
  BasePopup::show(failType, duration);
  _failType = failType;
  prepare();
  AudioPlayer::PlaySFX(AudioFX::LevelFailure);
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) {
    engine::Log::error("[GameFailurePopup] no canvas group on the popup's first child: no fade");
    _coroutine = startRoutine(showSequence());
    return;
  }
  engine::Ref<GameFailurePopup> self(this);
  PopupReveal::fadeIn(*group, duration).onComplete([self] {
    if (GameFailurePopup* popup = self.get()) {
      popup->stopAllRoutines();
      popup->_coroutine = popup->startRoutine(popup->showSequence());
    }
  });
}

engine::Routine GameFailurePopup::showSequence() {
  PopupReveal::setActive(_closeButton.get(), true);
  if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) group->blocksRaycasts = false;
  if (engine::RectTransform* title = _levelFailureTitle.get()) {
    engine::Wait done =
        PopupReveal::popIn(*title, _animationInfo.titleScaleDuration, engine::Ease::OutBack).waitForCompletion();
    co_await done;
  }
  if (_failType == GameFailType::NotEnoughBall) {
    if (engine::CanvasGroup* note = _notEnoughBallCountText.get()) {
      engine::Wait done =
          PopupReveal::popIn(*note, _animationInfo.heartIconScaleDuration, engine::Ease::Linear).waitForCompletion();
      co_await done;
    }
  }
  if (engine::RectTransform* heart = _heartContainer.get()) {
    engine::Wait done =
        PopupReveal::popIn(*heart, _animationInfo.heartIconScaleDuration, engine::Ease::OutBack).waitForCompletion();
    co_await done;
  }
  PopupReveal::setActive(_tryAgainButton.get(), true);
  if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) {
    {
      engine::Wait done = PopupReveal::fadeIn(*group, _animationInfo.tryAgainButtonFadeInDuration, engine::Ease::Linear)
                              .waitForCompletion();
      co_await done;
    }
    if (engine::CanvasGroup* again = _buttonCanvasGroup.get()) again->blocksRaycasts = true;
  }
}

void GameFailurePopup::hide(float duration, bool initialize) {
  BasePopup::hide(duration, initialize);
  if (engine::GameObject* container = _container.get()) container->setActive(false);
}

void GameFailurePopup::onTryAgainAction() {
  hide(0.f, false);
  loadMenuScene(Scenes::GameScene);
}

void GameFailurePopup::onCloseAction() { onTryAgainAction(); }

}  // namespace VornCore
