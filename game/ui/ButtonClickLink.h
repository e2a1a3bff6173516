#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace VornCore {

// One listener on a button's click event, connected while its owner is enabled.
class ButtonClickLink {
 public:
  void connect(engine::Button* button, std::function<void()> onClick) {
    disconnect();
    if (!button) return;
    _button = button;
    _token = button->onClick().connect(std::move(onClick));
  }
  void disconnect() {
    if (engine::Button* button = _button.get()) button->onClick().disconnect(_token);
    _button = nullptr;
    _token = 0;
  }

 private:
  engine::Ref<engine::Button> _button;
  engine::Signal<>::Token _token = 0;
};

}  // namespace VornCore
