/*
 * Computes the size a row or column asks for, then places its children in the size it was given.
 * calcAlongAxis combines the children's min, preferred and flexible sizes and stores the totals;
 * setChildrenAlongAxis reads totals back, so those of an axis must be up to date before children
 * are placed along it. Both take each child's numbers from childSizes, which keeps asking and
 * placing in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/serial/Archive.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A child the group doesn't control has its sizeDelta as both min and preferred, with flexible at
// 0. Force-expand raises flexible to at least 1 and leaves larger values alone.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                        int axis, bool controlSize,
                                                                                        bool forceExpand) const {
  ChildSizes s{};
  if (controlSize) {
    s = {LayoutUtility::getMinSize(child, axis), LayoutUtility::getPreferredSize(child, axis),
         LayoutUtility::getFlexibleSize(child, axis)};
  } else {
    Vector2 size = child.sizeDelta();
    s.min = s.preferred = axis == 0 ? size.x : size.y;
  }
  if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
  float padding = float(axis == 0 ? _padding.horizontal() : _padding.vertical());
  bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  bool scale = axis == 0 ? _childScaleWidth : _childScaleHeight;
  bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  // True when axis crosses the group's direction: a row on axis 1 or a column on axis 0.
  bool alongOtherAxis = isVertical ^ (axis == 1);

  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0.f;
  for (RectTransform* child : rectChildren()) {
    ChildSizes s = childSizes(*child, axis, control, expand);
    // Scaled sizes match the room a child takes when placed, where the position advances by
    // childSize * scaleFactor.
    if (scale) {
      float f = axis == 0 ? child->localScale().x : child->localScale().y;
      s = {s.min * f, s.preferred * f, s.flexible * f};
    }
    if (alongOtherAxis) {
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + _spacing;
      totalPreferred += s.preferred + _spacing;
      totalFlexible += s.flexible;
    }
  }
  // The loop added spacing after every child, so the last is taken off: padding 20, spacing 10 and
  // three children of 50 give 20 + 180 - 10 = 190. With no children the total is just the padding.
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
  Vector2 rectSize = rectTransform().rect().size();
  float size = axis == 0 ? rectSize.x : rectSize.y;
  bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  bool scale = axis == 0 ? _childScaleWidth : _childScaleHeight;
  bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  float alignment = getAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);

  // A copy, so reversing changes the placing order and not the group's own list.
  std::vector<RectTransform*> order = rectChildren();
  if (_reverseArrangement) std::reverse(order.begin(), order.end());
  auto scaleOf = [&](const RectTransform& child) {
    return scale ? (axis == 0 ? child.localScale().x : child.localScale().y) : 1.f;
  };
  // Places one child at pos with the size it should have.
  auto place = [&](RectTransform& child, float pos, float childSize, float scaleFactor) {
    if (control) {
      setChildAlongAxis(child, axis, pos, childSize, scaleFactor);
    } else {
      // The child keeps its size and is aligned in its cell: 40 wide in a cell of 100 at alignment
      // 0.5 moves 30 in.
      Vector2 current = child.sizeDelta();
      float offsetInCell = (childSize - (axis == 0 ? current.x : current.y)) * alignment;
      setChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
    }
  };

  if (alongOtherAxis) {
    float inner = size - float(axis == 0 ? _padding.horizontal() : _padding.vertical());
    for (RectTransform* child : order) {
      ChildSizes s = childSizes(*child, axis, control, expand);
      float scaleFactor = scaleOf(*child);
      // In a container of 100 with 80 inside the padding, a child with min 20 and preferred 50
      // gets 50, or 80 if it is flexible.
      float required = std::clamp(inner, s.min, s.flexible > 0.f ? size : s.preferred);
      float start = getStartOffset(axis, required * scaleFactor);
      place(*child, start, required, scaleFactor);
    }
    return;
  }

  float pos = float(axis == 0 ? _padding.left : _padding.top);
  float flexibleMultiplier = 0.f;
  // Room beyond the preferred total is shared by flexible size: size 300, preferred 200 and two
  // children of flexible 1 give a multiplier of 50, so 50 more each. With nothing flexible, the
  // children move as one block by the alignment.
  float surplus = size - getTotalPreferredSize(axis);
  if (surplus > 0.f) {
    if (getTotalFlexibleSize(axis) == 0.f) {
      pos = getStartOffset(axis, getTotalPreferredSize(axis) - float(axis == 0 ? _padding.horizontal() : _padding.vertical()));
    } else if (getTotalFlexibleSize(axis) > 0.f) {
      flexibleMultiplier = surplus / getTotalFlexibleSize(axis);
    }
  }
  // Between the min and preferred totals, children grow by the same fraction: size 150 between 100
  // and 200 gives 0.5. Equal totals skip the division and leave 0.
  float minMaxLerp = 0.f;
  if (getTotalMinSize(axis) != getTotalPreferredSize(axis))
    minMaxLerp = std::clamp((size - getTotalMinSize(axis)) / (getTotalPreferredSize(axis) - getTotalMinSize(axis)), 0.f, 1.f);
  for (RectTransform* child : order) {
    ChildSizes s = childSizes(*child, axis, control, expand);
    float scaleFactor = scaleOf(*child);
    float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    place(*child, pos, childSize, scaleFactor);
    pos += childSize * scaleFactor + _spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::serialize(Archive& ar) {
  LayoutGroup::serialize(ar);
  ar("spacing", _spacing);
  ar("childForceExpandWidth", _childForceExpandWidth);
  ar("childForceExpandHeight", _childForceExpandHeight);
  ar("childControlWidth", _childControlWidth);
  ar("childControlHeight", _childControlHeight);
  ar("childScaleWidth", _childScaleWidth);
  ar("childScaleHeight", _childScaleHeight);
  ar("reverseArrangement", _reverseArrangement);
}

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  calcAlongAxis(0, false);
}

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  calcAlongAxis(0, true);
}

}  // namespace engine
