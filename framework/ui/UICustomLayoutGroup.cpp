/*
 * Computes the layout input of each axis and raises that axis's signal last, so handlers see the
 * finished totals.
 */
#include "framework/ui/UICustomLayoutGroup.h"

namespace VornCore::Custom {

void UICustomLayoutGroup::calculateLayoutInputHorizontal() {
  engine::LayoutGroup::calculateLayoutInputHorizontal();
  calcAlongAxis(0, _isVertical);
  _onCalculateHorizontal.emit();
}

void UICustomLayoutGroup::calculateLayoutInputVertical() {
  calcAlongAxis(1, _isVertical);
  _onCalculateVertical.emit();
}

}  // namespace VornCore::Custom
