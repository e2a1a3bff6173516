#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

// A menu canvas of kind TMenu (a value type such as UIMenuType) with appear and disappear hooks.
template <class TMenu>
class UIBaseMenuCanvas : public engine::Component {
 public:
  TMenu type() const { return _type; }
  // The rectangle of the object's first child; null when it has none (or it is no rectangle).
  engine::RectTransform* menu() const {
    const auto& children = transform().children();
    return children.empty() ? nullptr : dynamic_cast<engine::RectTransform*>(children.front());
  }

  virtual void menuWillAppear() = 0;
  virtual void menuDidAppear() = 0;
  virtual void menuWillDisappear() = 0;
  virtual void menuDidDisappear() = 0;

  void serialize(engine::Archive& ar) override { ar("_type", _type); }

 protected:
  TMenu _type{};
};

}  // namespace Vorn::UI
