#pragma once

namespace engine {

class RectTransform;

// The layout pass over a hierarchy: sizes are gathered bottom up, then controllers place top down,
// the horizontal axis first, then the vertical one.
class LayoutRebuilder {
 public:
  // Rebuilds the layout of rect and everything below it now.
  static void forceRebuildLayoutImmediate(RectTransform& rect);
  // Queues a rebuild of the outermost layout group chain around rect for its canvas's next pass.
  static void markLayoutForRebuild(RectTransform& rect);
};

// Layout sizes of a rectangle from its ILayoutElement components (axis 0 width, 1 height).
class LayoutUtility {
 public:
  static float getMinSize(const RectTransform& rect, int axis);
  // Never below the min size.
  static float getPreferredSize(const RectTransform& rect, int axis);
  static float getFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
