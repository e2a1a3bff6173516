#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/ButtonClickLink.h"

namespace engine {
class Text;
}

namespace VornCore {

class SkipButtonUI;

class SkipButtonDelegate {
 public:
  virtual ~SkipButtonDelegate() = default;
  virtual void onSkipButtonClick(SkipButtonUI& skipButton) = 0;
};

// A skip button that can appear after a delay; presses go to the delegate.
class SkipButtonUI : public engine::Component {
 public:
  void initialize(SkipButtonDelegate* delegate) { _delegate = delegate; }
  void activate();
  void deactivate();
  // Hides the button, then shows it after `_showDelay` seconds of real time and calls onShown.
  void showWithDelay(std::function<void()> onShown);
  void onButtonClick();

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override { _click.disconnect(); }

 private:
  engine::Ref<engine::Text> _text;
  float _showDelay = 2.f;
  engine::Ref<engine::Button> _button;
  engine::Ref<SkipButtonDelegate> _delegate;
  ButtonClickLink _click;
};

}  // namespace VornCore
