/*
 * Adds a scale punch of the bar to the base class's progress display.
 */
#include "framework/scenes/MiniLoadingScreen.h"

#include "engine/scene/GameObject.h"

namespace VornCore::LoadingScreens {

void MiniLoadingScreen::OnProgressChanged(float oldValue, float newValue) {
  LoadingScreen::OnProgressChanged(oldValue, newValue);
  // Rewinding before the kill restores the bar's scale; otherwise an interrupted punch would
  // distort the next one's starting size.
  _punchTweener.rewind();
  _punchTweener.kill();
  if (engine::GameObject* bar = _progressBar.get())
    _punchTweener = engine::Tween::punchScale(bar->transform(), {0.2f, 0.2f, 0.2f}, 0.33f, 10, 1.f);
}

}  // namespace VornCore::LoadingScreens
