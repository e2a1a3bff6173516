/*
 * Drives a loading screen's fades, progress bar and percentage text. A new progress value is
 * clamped and stored at once, while the bar and the text catch up through separate tweens. One
 * further tween handle serves both fades, so starting either one kills the other. Enabling the
 * object resets the progress state, which makes each activation a fresh start.
 */
#include "framework/scenes/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace VornCore::LoadingScreens {

void LoadingScreen::setEnableProgress(bool enable) {
  _enableProgress = enable;
  // Only the bar object is switched; setProgress does not look at the flag.
  if (engine::GameObject* bar = _progressBar.get()) bar->setActive(enable);
}

void LoadingScreen::setProgress(float progress) {
  float old = _progress;
  // Out-of-range reports are pulled in, so 1.2 is stored as 1.
  _progress = std::clamp(progress, 0.f, 1.f);
  OnProgressChanged(old, _progress);
}

void LoadingScreen::SetActive(bool toggle) {
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = toggle ? 1.f : 0.f;
  gameObject().setActive(toggle);
}

engine::Tween LoadingScreen::FadeIn() {
  engine::CanvasGroup* group = _canvasGroup.get();
  // Without a canvas group the caller gets an empty tween and the object's active state is left
  // alone.
  if (!group) return {};
  gameObject().setActive(true);
  _transitionTweener.kill();
  group->alpha = 0.f;
  _transitionTweener = engine::fade(*group, 1.f, _transitionDuration).setLink(gameObject());
  return _transitionTweener;
}

engine::Tween LoadingScreen::FadeOut() {
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) return {};
  _transitionTweener.kill();
  group->alpha = 1.f;
  // The callback holds a reference it checks on completion instead of a raw pointer, since the
  // object may be gone by then.
  engine::Ref<engine::GameObject> object(&gameObject());
  _transitionTweener = engine::fade(*group, 0.f, _transitionDuration).setLink(gameObject()).onComplete([object] {
    if (engine::GameObject* o = object.get()) o->setActive(false);
  });
  return _transitionTweener;
}

// Every showing starts from an empty bar and "0%". Resetting the bar alone left the last load's
// progress behind: the text went on from there, and a load that reported the same progress again
// (a second 100%) left the bar empty under "100%".
void LoadingScreen::onEnable() {
  // Both tweens are stopped before the reset; one still running would write the last load's values
  // over the zeros.
  _progressImageTweener.kill();
  _progressTextTweener.kill();
  _progress = 0.f;
  _fakeProgress = 0.f;
  if (engine::Image* image = _progressImage.get()) image->fillAmount = 0.f;
  showPercentage(0.f);
}

void LoadingScreen::showPercentage(float progress) {
  // Rounds to the nearest whole percent: 0.426 gives 42.6 and shows "43%".
  if (engine::Text* text = _progressText.get()) text->setText(std::to_string(std::lround(progress * 100.f)) + "%");
}

void LoadingScreen::OnProgressChanged(float oldValue, float newValue) {
  // Changes under one percentage point start no tween, so repeating the same value leaves a
  // running one undisturbed.
  if (std::abs(newValue - oldValue) < 0.01f) return;
  if (engine::Image* image = _progressImage.get()) {
    _progressImageTweener.kill();
    _progressImageTweener = engine::Tween::property(
                                *image, [](const engine::Image& i) { return i.fillAmount; },
                                [](engine::Image& i, float v) { i.fillAmount = v; }, newValue, _progressDuration)
                                .setLink(gameObject());
  }
  if (_progressText.get()) {
    _progressTextTweener.kill();
    // Starts from the value last shown, not from oldValue, so an interrupted count does not jump:
    // stopped at 0.3 on its way to 0.5 by a report of 0.8, the text goes on from 30% to 80%.
    _progressTextTweener = engine::Tween::value(_fakeProgress, newValue, _progressDuration, [this](float value) {
                             _fakeProgress = value;
                             showPercentage(value);
                           }).setLink(gameObject());
  }
}

void LoadingScreen::serialize(engine::Archive& ar) {
  ar("_type", _type);
  ar("_enableSeasonTheme", _enableSeasonTheme);
  ar("_canvasGroup", _canvasGroup);
  ar("_progressBar", _progressBar);
  ar("_progressImage", _progressImage);
  ar("_progressText", _progressText);
  ar("_tipsText", _tipsText);
  ar("_progressDuration", _progressDuration);
  ar("_transitionDuration", _transitionDuration);
}

}  // namespace VornCore::LoadingScreens
