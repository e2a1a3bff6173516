#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column. Along the group's axis they sit one after another with spacing
// between; on the other axis each fills or aligns within the padded size. With child control
// the group sets the children's sizes from their layout sizes (min, then preferred, then the
// surplus shared by flexible size); force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void setSpacing(float v) { setProperty(_spacing, v); }
  bool childForceExpandWidth() const { return _childForceExpandWidth; }
  void setChildForceExpandWidth(bool v) { setProperty(_childForceExpandWidth, v); }
  bool childForceExpandHeight() const { return _childForceExpandHeight; }
  void setChildForceExpandHeight(bool v) { setProperty(_childForceExpandHeight, v); }
  bool childControlWidth() const { return _childControlWidth; }
  void setChildControlWidth(bool v) { setProperty(_childControlWidth, v); }
  bool childControlHeight() const { return _childControlHeight; }
  void setChildControlHeight(bool v) { setProperty(_childControlHeight, v); }
  bool childScaleWidth() const { return _childScaleWidth; }
  void setChildScaleWidth(bool v) { setProperty(_childScaleWidth, v); }
  bool childScaleHeight() const { return _childScaleHeight; }
  void setChildScaleHeight(bool v) { setProperty(_childScaleHeight, v); }
  bool reverseArrangement() const { return _reverseArrangement; }
  void setReverseArrangement(bool v) { setProperty(_reverseArrangement, v); }

  void serialize(Archive& ar) override;

 protected:
  // Totals along one axis (0 horizontal, 1 vertical); isVertical names the group's own axis.
  void calcAlongAxis(int axis, bool isVertical);
  void setChildrenAlongAxis(int axis, bool isVertical);

  float _spacing = 0.f;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
  bool _childControlWidth = true;
  bool _childControlHeight = true;
  bool _childScaleWidth = false;
  bool _childScaleHeight = false;
  bool _reverseArrangement = false;

 private:
  struct ChildSizes {
    float min;
    float preferred;
    float flexible;
  };
  ChildSizes childSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
  void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override { calcAlongAxis(1, true); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
  void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

}  // namespace engine
