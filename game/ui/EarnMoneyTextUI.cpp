/*
 * Plays a one-shot money text: initialize sets the words and starts the rise, the end of the rise
 * starts the shrink, and the end of the shrink destroys the object.
 */
#include "game/ui/EarnMoneyTextUI.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Text.h"

namespace VornCore {

void EarnMoneyTextUI::serialize(engine::Archive& ar) {
  ar("_text", _text);
  ar("_heightRatio", _heightRatio);
  ar("_animationDuration", _animationDuration);
  ar("_scaleDownDuration", _scaleDownDuration);
}

void EarnMoneyTextUI::initialize(std::string expression) {
  if (engine::Text* text = _text.get()) text->setText(std::move(expression));
  // The rise scales with the screen: a ratio of 0.05 on a height of 2000 moves the text up by 100.
  engine::Vector3 end =
      transform().position() + engine::Vector3{0.f, 1.f, 0.f} * (_heightRatio * static_cast<float>(engine::Screen::height()));
  _moveTween = engine::Tween::move(transform(), end, _animationDuration).setLink(gameObject()).onComplete([this] {
    _scaleTween = engine::Tween::scale(transform(), 0.f, _scaleDownDuration).setLink(gameObject()).onComplete([this] {
      engine::SceneRuntime::current().destroy(&gameObject());
    });
  });
}

void EarnMoneyTextUI::onDestroy() {
  // Both completions use this directly, so neither tween may run on after the component.
  _moveTween.kill();
  _scaleTween.kill();
}

}  // namespace VornCore
