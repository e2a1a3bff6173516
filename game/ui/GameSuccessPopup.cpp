#include "game/ui/GameSuccessPopup.h"

#include <cmath>
#include <string>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/helpers/AppConstants.h"
#include "game/audio/AudioPlayer.h"
#include "game/data/InventoryManager.h"
#include "game/level/GameManager.h"
#include "game/ui/MenuSceneLoad.h"
#include "game/ui/PopupReveal.h"

namespace VornCore {

void GameSuccessPopup::AnimationInfo::serialize(engine::Archive& ar) {
  ar("starAnimationSpeed", starAnimationSpeed);
  ar("coinScaleDuration", coinScaleDuration);
  ar("continueButtonFadeInDuration", continueButtonFadeInDuration);
}

void GameSuccessPopup::serialize(engine::Archive& ar) {
  BasePopup::serialize(ar);
  ar("_container", _container);
  ar("_cupContainer", _cupContainer);
  ar("_coinContainer", _coinContainer);
  ar("_continueButton", _continueButton);
  ar("_coinText", _coinText);
  ar("_animationInfo", _animationInfo);
}

void GameSuccessPopup::onEnable() {
  BasePopup::onEnable();
  engine::Ref<GameSuccessPopup> self(this);
  _continueClick.connect(_continueButton.get(), [self] {
    if (GameSuccessPopup* popup = self.get()) popup->onContinueAction();
  });
}

void GameSuccessPopup::onDisable() {
  BasePopup::onDisable();
  _continueClick.disconnect();
  stopAllRoutines();
}

void GameSuccessPopup::initialize() {
  if (engine::Button* button = _continueButton.get()) _buttonCanvasGroup = button->getComponent<engine::CanvasGroup>();
  if (!_buttonCanvasGroup)
    engine::Log::error("[GameSuccessPopup] the continue button has no canvas group: it is pressable at once");
  prepare();
  hide(0.f, false);
}

void GameSuccessPopup::prepare() {
  if (engine::GameObject* container = _container.get()) container->setActive(true);
  PopupReveal::setActive(_cupContainer.get(), false);
  PopupReveal::setActive(_coinContainer.get(), false);
  PopupReveal::setActive(_continueButton.get(), false);
}

void GameSuccessPopup::updateData(float coinReward) {
  _countReward = coinReward;
  if (engine::Text* text = _coinText.get())
    text->setText(std::to_string(static_cast<long long>(std::floor(coinReward))));
}

void GameSuccessPopup::show(float coinReward, float duration) {
  BasePopup::show(coinReward, duration);
  updateData(coinReward);
  prepare();
  AudioPlayer::PlaySFX(AudioFX::LevelComplete);
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) {
    engine::Log::error("[GameSuccessPopup] no canvas group on the popup's first child: no fade");
    _coroutine = startRoutine(showSequence());
    return;
  }
  engine::Ref<GameSuccessPopup> self(this);
  PopupReveal::fadeIn(*group, duration).onComplete([self] {
    if (GameSuccessPopup* popup = self.get()) {
      popup->stopAllRoutines();
      popup->_coroutine = popup->startRoutine(popup->showSequence());
    }
  });
}

engine::Routine GameSuccessPopup::showSequence() {
  if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) group->blocksRaycasts = false;
  if (engine::RectTransform* cup = _cupContainer.get()) {
    engine::Wait done =
        PopupReveal::popIn(*cup, _animationInfo.coinScaleDuration, engine::Ease::OutBack).waitForCompletion();
    co_await done;
  }
  if (engine::RectTransform* coin = _coinContainer.get()) {
    engine::Tween tween = PopupReveal::popIn(*coin, _animationInfo.coinScaleDuration, engine::Ease::OutBack);
    tween.onStart([] { AudioPlayer::PlaySFX(AudioFX::PositiveEffect); });
    {
      engine::Wait done = tween.waitForCompletion();
      co_await done;
    }
  }
  PopupReveal::setActive(_continueButton.get(), true);
  if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) {
    {
      engine::Wait done = PopupReveal::fadeIn(*group, _animationInfo.continueButtonFadeInDuration, engine::Ease::Linear)
                              .waitForCompletion();
      co_await done;
    }
    if (engine::CanvasGroup* again = _buttonCanvasGroup.get()) again->blocksRaycasts = true;
  }
}

void GameSuccessPopup::hide(float duration, bool initialize) {
  BasePopup::hide(duration, initialize);
  if (engine::GameObject* container = _container.get()) container->setActive(false);
}

void GameSuccessPopup::onContinueAction() {
  if (InventoryManager* inventory = InventoryManager::instance())
    inventory->increase(_countReward);
  else
    engine::Log::error("[GameSuccessPopup] no inventory manager: the reward is not paid");
  if (GameManager* game = GameManager::instance())
    game->increaseLevel();
  else
    engine::Log::error("[GameSuccessPopup] no game manager: the level does not advance");
  hide(0.f, false);
  loadMenuScene(Scenes::GameScene);
}

}  // namespace VornCore
