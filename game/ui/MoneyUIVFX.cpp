/*
 * Flies a money label from a start point to a target and then removes its object. initialize()
 * does the whole setup: it places the label, writes the amount and starts the tween whose end also
 * runs the caller's callback.
 */
#include "game/ui/MoneyUIVFX.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Text.h"

namespace VornCore {

void MoneyUIVFX::serialize(engine::Archive& ar) {
  ar("_amountText", _amountText);
  ar("_animationType", _animationType);
  ar("_duration", _duration);
}

void MoneyUIVFX::initialize(engine::Vector2 position, int amount, engine::Vector3 target,
                            std::function<void()> onComplete) {
  transform().setPosition({position.x, position.y, 0.f});
  if (engine::Text* text = _amountText.get()) text->setText(std::string("+").append(std::to_string(amount)));
  _moveTween = engine::Tween::move(transform(), target, _duration)
                   .setEase(_animationType)
                   .setLink(gameObject())
                   .onComplete([this, onComplete = std::move(onComplete)] {
                     engine::SceneRuntime::current().destroy(&gameObject());
                     // The callback is optional, and an empty std::function would throw if called.
                     if (onComplete) onComplete();
                   });
}

// The tween's completion step uses this object, so a flight cut short is stopped here.
void MoneyUIVFX::onDestroy() { _moveTween.kill(); }

}  // namespace VornCore
