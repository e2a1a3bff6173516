#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Runs its click listeners when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<>& onClick() { return _onClick; }
  void onPointerClick(PointerEventData& data) override;

 private:
  Signal<> _onClick;
};

}  // namespace engine
