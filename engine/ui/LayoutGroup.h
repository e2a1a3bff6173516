#pragma once

#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void serialize(Archive& ar);
  bool operator==(const RectOffset&) const = default;
};

// Base of the layout groups: gathers the laid-out children, keeps the totals each axis reports,
// and places children. A group is also a layout element: its totals are its own sizes.
//
// The layout pass calls, in order: calculateLayoutInputHorizontal (the base gathers the children
// here, so overrides call it first), calculateLayoutInputVertical, setLayoutHorizontal,
// setLayoutVertical. A group queues its own rebuild when enabled, disabled, a property changes
// through setProperty, or its set of laid-out children changes.
class LayoutGroup : public Component, public ILayoutGroup, public ILayoutElement {
 public:
  RectOffset padding() const { return _padding; }
  void setPadding(RectOffset v) { setProperty(_padding, v); }
  TextAnchor childAlignment() const { return _childAlignment; }
  void setChildAlignment(TextAnchor v) { setProperty(_childAlignment, v); }

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override {}
  float minWidth() const override { return _totalMin[0]; }
  float preferredWidth() const override { return _totalPreferred[0]; }
  float flexibleWidth() const override { return _totalFlexible[0]; }
  float minHeight() const override { return _totalMin[1]; }
  float preferredHeight() const override { return _totalPreferred[1]; }
  float flexibleHeight() const override { return _totalFlexible[1]; }

  RectTransform& rectTransform() const;
  // The children laid out: active rect children not ignoring layout, in sibling order.
  const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
  void setDirty();

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override { setDirty(); }
  void onDisable() override;
  void update() override;

  // Assigns and queues a rebuild when the value changed.
  template <class T>
  void setProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    setDirty();
  }

  float getTotalMinSize(int axis) const { return _totalMin[axis]; }
  float getTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
  float getTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
  void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // 0 start, 0.5 middle, 1 end of the axis, from childAlignment.
  float getAlignmentOnAxis(int axis) const;
  // Where content of the given size starts on the axis (padding plus the aligned surplus).
  float getStartOffset(int axis, float requiredSpaceWithoutPadding) const;

  // Anchors the child at the top left and sets its position (and size, when given) on the axis.
  virtual void setChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor);
  virtual void setChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor);

  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  DrivenRectTransformTracker _tracker;

 private:
  std::vector<ObjectId> currentChildIds() const;

  std::vector<RectTransform*> _rectChildren;
  std::vector<ObjectId> _gatheredIds;
  float _totalMin[2] = {0.f, 0.f};
  float _totalPreferred[2] = {0.f, 0.f};
  float _totalFlexible[2] = {0.f, 0.f};
};

}  // namespace engine
