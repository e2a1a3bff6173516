#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a click flips isOn; the check graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;

  bool isOn() const { return _isOn; }
  // Notifies onValueChanged when the value changes.
  void setIsOn(bool value);
  void setIsOnWithoutNotify(bool value);
  Signal<bool>& onValueChanged() { return _onValueChanged; }

  void onPointerClick(PointerEventData& data) override;
  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;

 private:
  void showGraphic();

  bool _isOn = true;
  Signal<bool> _onValueChanged;
};

}  // namespace engine
