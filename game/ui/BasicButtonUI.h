#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/ButtonClickLink.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace VornCore {

// A button that fades in through its canvas group and relays its clicks to `onClick`.
class BasicButtonUI : public engine::Component {
 public:
  // Fades in from alpha 0 over `duration`, then lets rays through and calls onComplete. A
  // duration of 0 or less shows it at once and never calls onComplete.
  void show(float duration, std::function<void()> onComplete);
  void hide();
  void resetCanvasTween();
  void onButtonAction();

  engine::Signal<> onClick;

  engine::Tween canvasTween() const { return _canvasTween; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _button;
  engine::Tween _canvasTween;
  ButtonClickLink _click;
};

}  // namespace VornCore
