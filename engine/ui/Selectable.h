#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Tint colours of a selectable's target graphic by state.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.f;
  float fadeDuration = 0.1f;
  void serialize(Archive& ar);
};

// Base of buttons and toggles: interactable flag, pointer state and the colour-tint transition
// of its target graphic (the object's own graphic when none is set).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return _interactable; }
  void setInteractable(bool value);
  // The flag and every canvas group above allowing interaction.
  bool isInteractable() const;
  State currentState() const;

  void onPointerDown(PointerEventData&) override;
  void onPointerUp(PointerEventData&) override;
  void onPointerEnter(PointerEventData&) override;
  void onPointerExit(PointerEventData&) override;
  void serialize(Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override { applyState(true); }
  void onDisable() override;
  void update() override;

 private:
  void applyState(bool instant);

  bool _interactable = true;
  bool _pressed = false;
  bool _hovered = false;
  State _shown = State::Normal;
};

}  // namespace engine
