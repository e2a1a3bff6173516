#pragma once

#include "engine/serial/Archive.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/LayoutGlides.h"

namespace VornCore::Custom {

// A layout group whose children glide to their places over _animationDuration seconds instead of
// jumping; the first placement of a child is immediate. Layout is the toolkit group it animates.
template <class Layout = engine::LayoutGroup>
class UIAnimatedLayoutGroup : public Layout {
 public:
  float animationDuration() const { return _animationDuration; }
  void setAnimationDuration(float seconds) { _animationDuration = seconds; }

  void serialize(engine::Archive& ar) override {
    Layout::serialize(ar);
    ar("_animationDuration", _animationDuration);
  }

 protected:
  using Layout::setChildAlongAxis;
  void setChildAlongAxis(engine::RectTransform& child, int axis, float pos, float size, float scaleFactor) override {
    engine::Vector2 before = child.anchoredPosition();
    Layout::setChildAlongAxis(child, axis, pos, size, scaleFactor);
    _glides.glide(child, axis, axis == 0 ? before.x : before.y, _animationDuration);
  }

  float _animationDuration = 0.f;

 private:
  LayoutGlides _glides;
};

}  // namespace VornCore::Custom
