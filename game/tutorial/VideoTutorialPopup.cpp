/*
 * Runs a popup that can first present an unlocked item and then plays a looping tutorial video
 * with a continue button. initialize() records the scene scales that the pop-in tweens later grow
 * to, and prepare() switches the parts off so that showSequence() can bring them on in turn.
 * show() stores and fills in the data before handing over to enter(). showSequence() is a
 * coroutine that waits for each stage to finish, and pressing continue leads to hide().
 */
#include "game/tutorial/VideoTutorialPopup.h"

#include "engine/serial/Archive.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioPlayer.h"
#include "game/tutorial/DescriptionFormat.h"
#include "game/ui/PopupReveal.h"

namespace VornCore {

void VideoTutorialPopup::AnimationInfo::serialize(engine::Archive& ar) {
  ar("continueButtonFadeInDuration", continueButtonFadeInDuration);
  ar("continueButtonDelay", continueButtonDelay);
  ar("itemUnlockShowDuration", itemUnlockShowDuration);
  ar("videoTutorialFadeInDuration", videoTutorialFadeInDuration);
}

void VideoTutorialPopup::serialize(engine::Archive& ar) {
  SequencedPopup::serialize(ar);
  ar("_configSO", _configSO);
  serializeContainer(ar);
  ar("_touchBlocker", _touchBlocker);
  ar("_itemUnlockContainer", _itemUnlockContainer);
  ar("_itemUnlockCanvasGroup", _itemUnlockCanvasGroup);
  ar("_titleText", _titleText);
  ar("_itemNameText", _itemNameText);
  ar("_itemIcon", _itemIcon);
  ar("_videoTutorialContainer", _videoTutorialContainer);
  ar("_videoTutorialCanvasGroup", _videoTutorialCanvasGroup);
  ar("_videoPlayer", _videoPlayer);
  ar("_desc", _desc);
  ar("_continueButton", _continueButton);
  ar("_animationInfo", _animationInfo);
}

void VideoTutorialPopup::onEnable() {
  SequencedPopup::onEnable();
  engine::Ref<VideoTutorialPopup> self(this);
  // The callback holds a Ref and checks it on each click instead of capturing a raw this.
  _continueClick.connect(_continueButton.get(), [self] {
    if (VideoTutorialPopup* popup = self.get()) popup->onGotIt();
  });
}

void VideoTutorialPopup::onDisable() {
  SequencedPopup::onDisable();
  // Pairs with the connect in onEnable(), which runs again each time the popup is enabled.
  _continueClick.disconnect();
}

void VideoTutorialPopup::initialize() {
  if (!_configSO) logError("no _configSO: the popup opens without its delay");
  // The scales are read here, before popIn() animates them; reading them during a tween would
  // record a partly grown size as the target.
  if (engine::Text* title = _titleText.get()) _titleScale = title->transform().localScale();
  if (engine::Text* name = _itemNameText.get()) _itemNameScale = name->transform().localScale();
  if (engine::Image* icon = _itemIcon.get()) _itemIconScale = icon->transform().localScale();
  initializeWith(_continueButton.get(), "continue");
}

void VideoTutorialPopup::prepare() {
  // Stays on until onFadedIn() or hide() switches it off.
  PopupReveal::setActive(_touchBlocker.get(), true);
  if (engine::GameObject* container = _container.get()) container->setActive(true);
  if (engine::GameObject* unlock = _itemUnlockContainer.get()) unlock->setActive(false);
  PopupReveal::setActive(_titleText.get(), false);
  PopupReveal::setActive(_itemNameText.get(), false);
  PopupReveal::setActive(_itemIcon.get(), false);
  if (engine::GameObject* video = _videoTutorialContainer.get()) video->setActive(false);
  PopupReveal::setActive(_continueButton.get(), false);
}

void VideoTutorialPopup::fill(VideoTutorialDataSO& data) {
  if (engine::VideoPlayer* player = _videoPlayer.get()) {
    // A missing clip is still passed on as null, then reported under the asset's name.
    player->setClip(data.videoClip.get());
    if (!data.videoClip) logError(data.name() + " has no videoClip");
    // The clip's texture is made with the clip; the image on the player's object shows it.
    if (engine::Image* screen = player->getComponent<engine::Image>(); screen && player->texture()) {
      engine::Sprite sprite;
      sprite.loaded = player->texture();
      // The popup keeps ownership of this sprite, since the image is handed just the pointer from
      // get(). It has to outlive its use on the image; a later fill replaces it.
      _videoSprite = std::make_unique<engine::SpriteAsset>(std::move(sprite));
      screen->sprite = _videoSprite.get();
    }
  }
  if (engine::Text* desc = _desc.get()) {
    FormattedDescription formatted = formatDescription(data.description);
    if (formatted.malformed)
      logError(data.name() +
               ".description has a lone brace or a placeholder (write a literal brace doubled): shown as written");
    desc->setText(std::move(formatted.text));
  }
  if (engine::Image* icon = _itemIcon.get()) icon->sprite = data.itemIcon;
  if (engine::Text* name = _itemNameText.get()) name->setText(data.itemName);
}

void VideoTutorialPopup::show(VideoTutorialDataSO* data, float duration) {
  // Stored for showSequence(), which reads it again to choose whether the unlock page is shown.
  // With null data the base show still runs, but fill() and enter() are skipped.
  _data = data;
  SequencedPopup::show(data, duration);
  if (!data) {
    logError("show without a video tutorial asset: nothing to show");
    return;
  }
  fill(*data);
  enter(duration, _configSO ? _configSO->showVideoTutorialDelay : 0.f);
}

void VideoTutorialPopup::onFadedIn() { PopupReveal::setActive(_touchBlocker.get(), false); }

// Activates the part and scales it from 0 to its recorded scene scale over 0.5 s, after the delay.
// A missing part gives back an empty tween.
engine::Tween VideoTutorialPopup::popIn(engine::Component* part, engine::Vector3 sceneScale, float delay) {
  if (!part) return {};
  part->gameObject().setActive(true);
  engine::Tween tween = engine::Tween::scale(part->transform(), sceneScale, 0.5f);
  tween.from(0.f).setEase(engine::Ease::OutBack).setDelay(delay);
  return tween;
}

engine::Routine VideoTutorialPopup::showSequence() {
  // Without an item to unlock, the sequence goes straight to the video stage.
  if (VideoTutorialDataSO* data = _data.get(); data && data->showUnlockItem) {
    AudioPlayer::PlaySFX(AudioFX::VideoTutorialShown);
    if (engine::GameObject* unlock = _itemUnlockContainer.get()) unlock->setActive(true);
    // An earlier run leaves this group at alpha 0, so it must be restored or the page would stay
    // invisible when shown again.
    if (engine::CanvasGroup* group = _itemUnlockCanvasGroup.get()) group->alpha = 1.f;
    popIn(_titleText.get(), _titleScale, 0.f);
    popIn(_itemNameText.get(), _itemNameScale, 0.2f);
    // The three tweens overlap, ending at about 0.5, 0.7 and 0.9 s. The icon's is the last to end,
    // so waiting for it covers the other two.
    engine::Tween icon = popIn(_itemIcon.get(), _itemIconScale, 0.4f);
    {
      engine::Wait grown = icon.waitForCompletion();
      co_await grown;
    }
    // A delayed call with an empty body serves purely as a timer that keeps the finished unlock
    // page on screen.
    engine::Tween hold = engine::Tween::delayedCall(_animationInfo.itemUnlockShowDuration, [] {}, true);
    {
      engine::Wait held = hold.waitForCompletion();
      co_await held;
    }
  }

  if (engine::CanvasGroup* group = _itemUnlockCanvasGroup.get()) group->alpha = 0.f;
  // Zeroed before the button is activated below, so it doesn't appear at full opacity while the
  // video is still fading in.
  if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) group->alpha = 0.f;
  PopupReveal::setActive(_continueButton.get(), true);
  if (engine::GameObject* video = _videoTutorialContainer.get()) video->setActive(true);
  if (engine::CanvasGroup* group = _videoTutorialCanvasGroup.get()) {
    engine::Wait faded =
        PopupReveal::fadeIn(*group, _animationInfo.videoTutorialFadeInDuration, engine::Ease::Linear).waitForCompletion();
    // Playback starts after the fade has completed; with no canvas group there is no wait and it
    // starts at once.
    co_await faded;
  }
  if (engine::VideoPlayer* player = _videoPlayer.get()) {
    player->setLooping(true);
    player->play();
  }

  engine::Routine last = revealLastButton(_continueButton.get(), _animationInfo.continueButtonFadeInDuration,
                                          std::nullopt, _animationInfo.continueButtonDelay);
  // The button is revealed after playback has been started, so the video is already running while
  // the player waits for it.
  co_await last;
  engine::Wait settled = engine::nextFrame();
  co_await settled;
}

void VideoTutorialPopup::hide(float duration, bool initialize) {
  SequencedPopup::hide(duration, initialize);
  // Needed here as well as in onFadedIn(), because the popup may be hidden before its fade-in has
  // finished.
  PopupReveal::setActive(_touchBlocker.get(), false);
  // A hidden popup's clip would go on decoding unseen.
  if (engine::VideoPlayer* player = _videoPlayer.get()) player->stop();
}

void VideoTutorialPopup::onGotIt() { hide(0.f, false); }

}  // namespace VornCore
