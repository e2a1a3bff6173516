/*
 * Collects the children a group lays out, holds the totals its sizes are reported from, and turns
 * a position along an axis into a child's anchored position and size. The horizontal input step
 * refreshes the child list, so it has to run before anything reads rectChildren(). The ids from
 * that step stay behind as a snapshot, which update() compares with the present children to decide
 * whether to queue another rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/serial/Archive.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectOffset::serialize(Archive& ar) {
  ar("left", left);
  ar("right", right);
  ar("top", top);
  ar("bottom", bottom);
}

RectTransform& LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }

std::vector<ObjectId> LayoutGroup::currentChildIds() const {
  std::vector<ObjectId> ids;
  for (Transform* child : transform().children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (!rt || !rt->gameObject().activeInHierarchy()) continue;
    bool ignored = false;
    // One enabled element asking to be ignored is enough; a disabled element has no say.
    for (LayoutElement* e : rt->gameObject().getComponents<LayoutElement>())
      ignored = ignored || (e->isActiveAndEnabled() && e->ignoreLayout);
    if (!ignored) ids.push_back(rt->id());
  }
  return ids;
}

void LayoutGroup::calculateLayoutInputHorizontal() {
  _rectChildren.clear();
  _gatheredIds = currentChildIds();
  for (ObjectId id : _gatheredIds)
    if (auto* rt = dynamic_cast<RectTransform*>(Object::find(id))) _rectChildren.push_back(rt);
  // Starts the driven records afresh; setChildAlongAxis registers each child again when it places
  // it.
  _tracker.clear();
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  _totalMin[axis] = min;
  _totalPreferred[axis] = preferred;
  _totalFlexible[axis] = flexible;
}

float LayoutGroup::getAlignmentOnAxis(int axis) const {
  return axis == 0 ? horizontalFraction(_childAlignment) : verticalFraction(_childAlignment);
}

// For width 200, left padding 10, right padding 20 and content 100, the surplus is 70; centred
// content starts at 10 + 35 = 45. Content that is too large gives a negative surplus, which shifts
// a centred or end-aligned start backwards.
float LayoutGroup::getStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + float(axis == 0 ? _padding.horizontal() : _padding.vertical());
  Vector2 size = rectTransform().rect().size();
  float available = axis == 0 ? size.x : size.y;
  float surplus = available - required;
  return float(axis == 0 ? _padding.left : _padding.top) + surplus * getAlignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
  Vector2 size = child.sizeDelta();
  setChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y, scaleFactor);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
  using P = DrivenTransformProperties;
  _tracker.add(this, &child, P::Anchors | (axis == 0 ? P::AnchoredPositionX | P::SizeDeltaX : P::AnchoredPositionY | P::SizeDeltaY));
  // With both anchors on the same point the parent's size adds nothing, so sizeDelta below is the
  // child's actual size.
  child.setAnchors({0.f, 1.f}, {0.f, 1.f});
  Vector2 delta = child.sizeDelta();
  (axis == 0 ? delta.x : delta.y) = size;
  child.setSizeDelta(delta);
  Vector2 position = child.anchoredPosition();
  Vector2 pivot = child.pivot();
  if (axis == 0) {
    position.x = pos + size * pivot.x * scaleFactor;
  } else {
    // Positions count downwards from the top while y points up, hence the signs: pos 10, size 40,
    // pivot 0.5 and scale 1 give -30, putting the top edge at -10.
    position.y = -pos - size * (1.f - pivot.y) * scaleFactor;
  }
  child.setAnchoredPosition(position);
}

void LayoutGroup::setDirty() {
  // The pointer cast makes this a no-op on a plain transform, where rectTransform() would throw.
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutGroup::onDisable() {
  _tracker.clear();
  setDirty();
}

void LayoutGroup::update() {
  // Children come and go without telling their parent; catch that here.
  if (currentChildIds() != _gatheredIds) setDirty();
}

void LayoutGroup::serialize(Archive& ar) {
  ar("padding", _padding);
  ar("childAlignment", _childAlignment);
}

}  // namespace engine
