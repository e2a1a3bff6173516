/*
 * Runs the layout pass over a tree of rectangles, decides which rectangle a pass must start from,
 * and resolves the sizes that competing elements report. Each axis is calculated from the leaves
 * up and then applied from the top down. The horizontal axis is finished before the vertical one
 * starts, so vertical inputs can depend on widths already set. Inactive objects are skipped
 * together with everything below them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> activeOf(const RectTransform& rect) {
  std::vector<T*> found;
  for (T* t : rect.gameObject().getComponents<T>())
    if (auto* c = dynamic_cast<Component*>(t); c && c->isActiveAndEnabled()) found.push_back(t);
  return found;
}

// Children's inputs before their parent's: a group sums what its children report.
void calculate(RectTransform& rect, bool horizontal) {
  if (!rect.gameObject().activeInHierarchy()) return;
  for (Transform* child : rect.children())
    if (auto* c = dynamic_cast<RectTransform*>(child)) calculate(*c, horizontal);
  for (ILayoutElement* e : activeOf<ILayoutElement>(rect))
    horizontal ? e->calculateLayoutInputHorizontal() : e->calculateLayoutInputVertical();
}

// A rectangle's own size first (fitters), then its children's places (groups), then below.
void control(RectTransform& rect, bool horizontal) {
  if (!rect.gameObject().activeInHierarchy()) return;
  auto run = [&](ILayoutController* c) { horizontal ? c->setLayoutHorizontal() : c->setLayoutVertical(); };
  for (ILayoutSelfController* c : activeOf<ILayoutSelfController>(rect)) run(c);
  // Self controllers also match ILayoutController, so they are filtered out here to keep them from
  // running twice.
  for (ILayoutController* c : activeOf<ILayoutController>(rect))
    if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
  for (Transform* child : rect.children())
    if (auto* c = dynamic_cast<RectTransform*>(child)) control(*c, horizontal);
}

// Negative values are skipped before priority is looked at, so an element without an opinion can't
// hide a lower one. Values 80 at priority 0, 50 and 60 at priority 1, and -1 at priority 2 give
// 60: the higher priority replaces 80, and the tie takes the larger value. The fallback is
// returned when no element has an opinion.
float pick(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& value, float fallback) {
  float best = fallback;
  int bestPriority = -1 << 30;
  for (ILayoutElement* e : activeOf<ILayoutElement>(rect)) {
    float v = value(*e);
    if (v < 0.f) continue;
    int p = e->layoutPriority();
    if (p > bestPriority) {
      bestPriority = p;
      best = v;
    } else if (p == bestPriority) {
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& rect) {
  calculate(rect, true);
  control(rect, true);
  calculate(rect, false);
  control(rect, false);
}

// Climbs while the direct parent is a rectangle with an active layout group, since a child's
// change can alter the size of each group in that chain. A parent without one ends the climb, even
// if another group sits higher up. The starting rectangle is accepted untested, so a group that
// has just been disabled still gets queued. Without a canvas above, nothing is queued.
void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  for (Transform* p = rect.parent(); p; p = p->parent()) {
    auto* prt = dynamic_cast<RectTransform*>(p);
    if (!prt || activeOf<ILayoutGroup>(*prt).empty()) break;
    root = prt;
  }
  if (Canvas* canvas = root->getComponentInParent<Canvas>()) canvas->queueLayoutRebuild(*root);
}

float LayoutUtility::getMinSize(const RectTransform& rect, int axis) {
  return pick(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0.f);
}

float LayoutUtility::getPreferredSize(const RectTransform& rect, int axis) {
  float preferred = pick(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0.f);
  return std::max(getMinSize(rect, axis), preferred);
}

float LayoutUtility::getFlexibleSize(const RectTransform& rect, int axis) {
  return pick(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0.f);
}

}  // namespace engine
