/*
 * Keeps a text label over the hint's point in the level and removes the hint once an item is used.
 * ITEM_USED leads to destroy, which fades the label through animateAlpha and deletes the game
 * object when the fade ends.
 */
#include "game/tutorial/SceneTutorialText.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/VornExtensions.h"
#include "game/events/Events.h"
#include "game/level/ScreenLabel.h"

namespace VornCore {

void SceneTutorialText::serialize(engine::Archive& ar) { ar("_text", _text); }

void SceneTutorialText::onEnable() {
  Vorn::VornExtensions::addListener(this, Events::ITEM_USED, &SceneTutorialText::onItemUsed);
}

void SceneTutorialText::onDisable() {
  Vorn::VornExtensions::removeListener(this, Events::ITEM_USED, &SceneTutorialText::onItemUsed);
}

void SceneTutorialText::lateUpdate() {
  // A label on the hint's own object is left alone, since moving it would also move the point it
  // is meant to follow.
  if (engine::Text* text = _text.get(); text && &text->gameObject() != &gameObject())
    placeLabelOver(text->transform(), transform().position());
}

void SceneTutorialText::onItemUsed(engine::Object*, Vorn::Event<engine::Ref<IItem>>&) { destroy(); }

void SceneTutorialText::destroy() {
  // The first tool use starts the fade; later ones must not stretch it.
  if (_destroying) return;
  _destroying = true;
  // The fade outlasts this call, so the callback checks that the hint still exists.
  engine::Ref<SceneTutorialText> self(this);
  animateAlpha(0.f, 0.5f, [self] {
    if (SceneTutorialText* hint = self.get()) engine::SceneRuntime::current().destroy(&hint->gameObject());
  });
}

engine::Tween SceneTutorialText::animateAlpha(float alpha, float duration, std::function<void()> onComplete) {
  engine::Text* text = _text.get();
  if (!text) {
    // With no label there is nothing to fade, but the callback still runs, at once, so destroy can
    // finish its work.
    if (onComplete) onComplete();
    return {};
  }
  engine::Tween tween = engine::fade(*text, alpha, duration);
  tween.setEase(engine::Ease::OutCubic).setLink(gameObject());
  if (onComplete) tween.onComplete(std::move(onComplete));
  return tween;
}

}  // namespace VornCore
