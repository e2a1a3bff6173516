/*
 * Shows a skip button at once or after a delay, and hands its clicks to a delegate.
 */
#include "game/ui/SkipButtonUI.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace VornCore {

void SkipButtonUI::awake() { _button = getComponent<engine::Button>(); }

void SkipButtonUI::onEnable() {
  _click.connect(_button.get(), [this] { onButtonClick(); });
}

void SkipButtonUI::activate() { gameObject().setActive(true); }
void SkipButtonUI::deactivate() { gameObject().setActive(false); }

void SkipButtonUI::showWithDelay(std::function<void()> onShown) {
  deactivate();
  engine::Ref<SkipButtonUI> self = this;
  // The callback owns onShown until the delay ends. If the button is gone by then, it is not
  // activated and onShown is not called.
  engine::Tween::delayedCall(_showDelay, [self, onShown = std::move(onShown)] {
    if (!self) return;
    self->activate();
    if (onShown) onShown();
  }).setLink(gameObject());
}

void SkipButtonUI::onButtonClick() {
  // Without a delegate the click is dropped.
  if (SkipButtonDelegate* d = _delegate.get()) d->onSkipButtonClick(*this);
}

void SkipButtonUI::serialize(engine::Archive& ar) {
  ar("_text", _text);
  ar("_showDelay", _showDelay);
}

}  // namespace VornCore
