/*
 * Runs the level-failed popup from its entrance to the reload of the game scene. The entry point
 * show stores the cause and starts the entrance; showSequence then reveals the parts one by one,
 * each step waiting for the tween before it. The stored cause decides whether the ball note gets a
 * step. Both buttons end in the same action, which hides the popup and loads the scene again.
 */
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
  SequencedPopup::serialize(ar);
  serializeContainer(ar);
  ar("_levelFailureTitle", _levelFailureTitle);
  ar("_heartContainer", _heartContainer);
  ar("_notEnoughBallCountText", _notEnoughBallCountText);
  ar("_tryAgainButton", _tryAgainButton);
  ar("_closeButton", _closeButton);
  ar("_animationInfo", _animationInfo);
}

// Each click goes through a Ref that is checked at click time, so a popup that no longer exists is
// skipped. Enabling again adds no second listener, since connect drops the old one first.
void GameFailurePopup::onEnable() {
  SequencedPopup::onEnable();
  engine::Ref<GameFailurePopup> self(this);
  _tryAgainClick.connect(_tryAgainButton.get(), [self] {
    if (GameFailurePopup* popup = self.get()) popup->onTryAgainAction();
  });
  _closeClick.connect(_closeButton.get(), [self] {
    if (GameFailurePopup* popup = self.get()) popup->onCloseAction();
  });
}

void GameFailurePopup::onDisable() {
  SequencedPopup::onDisable();
  _tryAgainClick.disconnect();
  _closeClick.disconnect();
}

void GameFailurePopup::initialize() { initializeWith(_tryAgainButton.get(), "try-again"); }

// The parts go off before the entrance so that none is seen ahead of its step in showSequence,
// which turns them on again.
void GameFailurePopup::prepare() {
  if (engine::GameObject* container = _container.get()) container->setActive(true);
  PopupReveal::setActive(_closeButton.get(), false);
  PopupReveal::setActive(_levelFailureTitle.get(), false);
  PopupReveal::setActive(_heartContainer.get(), false);
  PopupReveal::setActive(_tryAgainButton.get(), false);
  PopupReveal::setActive(_notEnoughBallCountText.get(), false);
}

void GameFailurePopup::show(GameFailType failType, float duration) {
  SequencedPopup::show(failType, duration);
  // Must be set before enter, because the sequence started from there picks its steps by this
  // value.
  _failType = failType;
  AudioPlayer::PlaySFX(AudioFX::LevelFailure);
  enter(duration);
}

engine::Routine GameFailurePopup::showSequence() {
  // Close works as soon as the fade has ended; only try again waits for its own fade.
  PopupReveal::setActive(_closeButton.get(), true);
  if (engine::RectTransform* title = _levelFailureTitle.get()) {
    engine::Wait done =
        PopupReveal::popIn(*title, _animationInfo.titleScaleDuration, engine::Ease::OutBack).waitForCompletion();
    co_await done;
  }
  // Read after the title's pop has ended, not when show is called. With the default timings a
  // NotEnoughBall failure passes 0.5 each for title, note, heart and button, 2.0 in all; another
  // cause skips the note and takes 1.5.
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
  engine::Routine last = revealLastButton(_tryAgainButton.get(), _animationInfo.tryAgainButtonFadeInDuration,
                                          engine::Ease::Linear);
  co_await last;
}

// No level change is made here, unlike the success popup's continue action, so the scene loads
// with the level as it stands.
void GameFailurePopup::onTryAgainAction() {
  hide(0.f, false);
  loadMenuScene(Scenes::GameScene);
}

void GameFailurePopup::onCloseAction() { onTryAgainAction(); }

}  // namespace VornCore
