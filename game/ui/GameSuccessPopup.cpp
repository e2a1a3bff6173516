/*
 * Plays the level-won popup and settles the win when continue is pressed. The reward handed to
 * show is kept and displayed, then the cup, the coins and the button appear in turn. Nothing is
 * paid while the popup plays: the continue action adds the kept reward to the inventory, raises
 * the level, hides the popup and loads the game scene, in that order.
 */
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
  // The base reads its fields first, then the container, then this popup's own parts. The quoted
  // names are the archive's keys, so they must keep matching the data even if a field is renamed.
  SequencedPopup::serialize(ar);
  serializeContainer(ar);
  ar("_cupContainer", _cupContainer);
  ar("_coinContainer", _coinContainer);
  ar("_continueButton", _continueButton);
  ar("_coinText", _coinText);
  ar("_animationInfo", _animationInfo);
}

void GameSuccessPopup::onEnable() {
  SequencedPopup::onEnable();
  engine::Ref<GameSuccessPopup> self(this);
  _continueClick.connect(_continueButton.get(), [self] {
    if (GameSuccessPopup* popup = self.get()) popup->onContinueAction();
  });
}

void GameSuccessPopup::onDisable() {
  SequencedPopup::onDisable();
  _continueClick.disconnect();
}

void GameSuccessPopup::initialize() { initializeWith(_continueButton.get(), "continue"); }

void GameSuccessPopup::prepare() {
  if (engine::GameObject* container = _container.get()) container->setActive(true);
  PopupReveal::setActive(_cupContainer.get(), false);
  PopupReveal::setActive(_coinContainer.get(), false);
  PopupReveal::setActive(_continueButton.get(), false);
}

// The label shows the reward rounded down while the field keeps the full value: 12.9 reads "12",
// yet 12.9 is what continue pays.
void GameSuccessPopup::updateData(float coinReward) {
  _countReward = coinReward;
  if (engine::Text* text = _coinText.get())
    text->setText(std::to_string(static_cast<long long>(std::floor(coinReward))));
}

void GameSuccessPopup::show(float coinReward, float duration) {
  SequencedPopup::show(coinReward, duration);
  // The label and the stored reward are set before the entrance, so the fade never shows an
  // earlier amount.
  updateData(coinReward);
  AudioPlayer::PlaySFX(AudioFX::LevelComplete);
  enter(duration);
}

engine::Routine GameSuccessPopup::showSequence() {
  if (engine::RectTransform* cup = _cupContainer.get()) {
    engine::Wait done =
        PopupReveal::popIn(*cup, _animationInfo.coinScaleDuration, engine::Ease::OutBack).waitForCompletion();
    co_await done;
  }
  if (engine::RectTransform* coin = _coinContainer.get()) {
    engine::Tween tween = PopupReveal::popIn(*coin, _animationInfo.coinScaleDuration, engine::Ease::OutBack);
    // The sound hangs on the tween's start, so it belongs to the coin step and stays silent when
    // there is no coin container.
    tween.onStart([] { AudioPlayer::PlaySFX(AudioFX::PositiveEffect); });
    engine::Wait done = tween.waitForCompletion();
    co_await done;
  }
  engine::Routine last = revealLastButton(_continueButton.get(), _animationInfo.continueButtonFadeInDuration,
                                          engine::Ease::Linear);
  co_await last;
}

void GameSuccessPopup::onContinueAction() {
  // Payment and level come before the scene load, so the reloaded scene finds both already
  // updated. A missing manager is logged and its step skipped; the popup still closes and the
  // scene still loads.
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
