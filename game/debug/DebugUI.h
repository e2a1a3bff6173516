#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/ButtonClickLink.h"

namespace VornCore {

// A button that shows or hides the log console of the debug GUI; nothing happens in runs that
// have none (headless ones).
class DebugUI : public engine::Component {
 public:
  void onAction();
  bool isOpened() const { return _isOpened; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override { _click.disconnect(); }

 private:
  engine::Ref<engine::Button> _button;
  bool _isOpened = false;
  ButtonClickLink _click;
};

}  // namespace VornCore
