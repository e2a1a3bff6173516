/*
 * Resizes the object's own rectangle to its measured layout size, one axis at a time, and records
 * each axis it drives. The horizontal pass must come first, because it clears the record that the
 * vertical pass adds to.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/serial/Archive.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::setLayoutHorizontal() {
  _tracker.clear();
  fitAlongAxis(0);
}

void ContentSizeFitter::fitAlongAxis(int axis) {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  // An unconstrained axis keeps its size and is not recorded as driven.
  if (!rt || fit == FitMode::Unconstrained) return;
  _tracker.add(this, rt, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  float size = fit == FitMode::MinSize ? LayoutUtility::getMinSize(*rt, axis) : LayoutUtility::getPreferredSize(*rt, axis);
  rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::onEnable() {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

// Drops the driven marks and asks for a new layout; the last fitted size is not restored here.
void ContentSizeFitter::onDisable() {
  _tracker.clear();
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void ContentSizeFitter::serialize(Archive& ar) {
  ar("horizontalFit", horizontalFit);
  ar("verticalFit", verticalFit);
}

}  // namespace engine
