#pragma once

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/IPopup.h"
#include "framework/ui/Popup.h"

namespace VornCore {

// A popup showing data of type TData. Concrete popups override show, hide and initialize.
template <class TData>
class BasePopup : public Popup, public IPopup {
 public:
  virtual void show(TData data, float duration) {
    (void)data;
    (void)duration;
  }
  virtual void hide(float duration, bool initialize) {
    (void)duration;
    (void)initialize;
  }
  void initialize() override { throw std::logic_error("[BasePopup::initialize] not implemented"); }

  void serialize(engine::Archive& ar) override { ar("_fadeInDuration", _fadeInDuration); }

 protected:
  // The canvas group on the first child, which the concrete popups fade.
  void awake() override {
    engine::Transform& t = transform();
    _canvasGroup = t.childCount() > 0 ? t.getChild(0)->gameObject().getComponent<engine::CanvasGroup>() : nullptr;
  }

  float _fadeInDuration = 0.5f;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace VornCore
