#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Canvas;
class RectTransform;
class UiPainter;

// Something a canvas draws and rays can hit: an image or a text. color is the designer colour;
// the tint is a second colour the selectable transitions fade (it multiplies color when drawn).
class Graphic : public Component, public ILayoutElement {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  Color tint() const { return _tint; }
  // Fades the tint to target over duration unscaled seconds (0: at once).
  void crossFadeColor(Color target, float duration);
  // The colour the painter gets: color times tint, alpha times the canvas groups above.
  Color drawColor() const;

  virtual void paint(UiPainter& painter) = 0;
  // Queues a layout rebuild of the layout this graphic sits in (its size changed).
  void setLayoutDirty();

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override { setLayoutDirty(); }
  void onDisable() override { setLayoutDirty(); }
  void update() override;

 private:
  Color _tint = Color::white();
  Color _tintFrom = Color::white();
  Color _tintTarget = Color::white();
  float _tintDuration = 0.f;
  float _tintElapsed = 0.f;
};

}  // namespace engine
