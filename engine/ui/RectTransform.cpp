/*
 * Converts between the anchored description of a rectangle and the local position that the base
 * transform stores. The anchored position isn't stored but computed from the local position and
 * the parent's rectangle, so a change of anchors, pivot or size would silently alter it. Those
 * setters therefore record the anchored positions that may be affected, make the change, and write
 * them back as new local positions.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/serial/Archive.h"

namespace engine {

namespace {
float& axisOf(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
}  // namespace

Rect RectTransform::parentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

// On one axis, with a parent running from -100 to 100, anchors 0 and 0.5 and pivot 0.25, the span
// is -100 to 0 and the reference point is -75.
Vector2 RectTransform::anchorReference() const {
  Rect p = parentRect();
  Vector2 lo = p.min() + Vector2::scale(p.size(), _anchorMin);
  Vector2 hi = p.min() + Vector2::scale(p.size(), _anchorMax);
  return lo + Vector2::scale(hi - lo, _pivot);
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 local = localPosition();
  return Vector2{local.x, local.y} - anchorReference();
}

// Needs no snapshot of the children: moving the rectangle leaves rect() as it was, so their anchor
// points stay put in local space. The z coordinate is preserved.
void RectTransform::setAnchoredPosition(Vector2 v) {
  Vector2 at = anchorReference() + v;
  Vector3 local = localPosition();
  setLocalPosition({at.x, at.y, local.z});
}

namespace {
// The rectangles whose anchor point may move when this one changes: itself, its rect children, and
// further down only below children whose size follows their parent (stretching anchors).
void collectAnchored(RectTransform& rt, bool self, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  if (self) out.emplace_back(&rt, rt.anchoredPosition());
  for (Transform* child : rt.children()) {
    auto* c = dynamic_cast<RectTransform*>(child);
    if (!c) continue;
    out.emplace_back(c, c->anchoredPosition());
    // With equal anchors the child's size is just its sizeDelta, so nothing below it can shift and
    // the walk stops there.
    if (c->anchorMin() != c->anchorMax()) collectAnchored(*c, false, out);
  }
}
}  // namespace

template <class Change>
void RectTransform::keepingAnchoredPositions(Change&& change) {
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  // Must come before the change, because anchoredPosition() reads the very members that change()
  // overwrites.
  collectAnchored(*this, true, kept);
  change();
  for (auto& [rt, pos] : kept) rt->setAnchoredPosition(pos);
}

void RectTransform::setAnchorMin(Vector2 v) {
  keepingAnchoredPositions([&] { _anchorMin = v; });
}
void RectTransform::setAnchorMax(Vector2 v) {
  keepingAnchoredPositions([&] { _anchorMax = v; });
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
  keepingAnchoredPositions([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}
void RectTransform::setPivot(Vector2 v) {
  keepingAnchoredPositions([&] { _pivot = v; });
}
void RectTransform::setSizeDelta(Vector2 v) {
  keepingAnchoredPositions([&] { _sizeDelta = v; });
}

// Moves the minimum corner and leaves offsetMax alone. With sizeDelta 100, pivot 0.5 and anchored
// position 0 the offsets are -50 and 50; setting -30 gives shift 20, position 10 and sizeDelta 80,
// so the offsets become -30 and 50.
void RectTransform::setOffsetMin(Vector2 v) {
  Vector2 shift = v - offsetMin();
  Vector2 position = anchoredPosition() + Vector2::scale(shift, Vector2::one() - _pivot);
  setSizeDelta(_sizeDelta - shift);
  setAnchoredPosition(position);
}

// The mirror case: the size grows by the shift, and the position moves by the pivot's share of it,
// which keeps offsetMin fixed.
void RectTransform::setOffsetMax(Vector2 v) {
  Vector2 shift = v - offsetMax();
  Vector2 position = anchoredPosition() + Vector2::scale(shift, _pivot);
  setSizeDelta(_sizeDelta + shift);
  setAnchoredPosition(position);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parentSize = parentRect().size();
  Vector2 span = _anchorMax - _anchorMin;
  Vector2 delta = _sizeDelta;
  // In a parent 400 wide with anchors 0.25 and 0.75 the span already supplies 200, so a size of
  // 250 needs a sizeDelta of 50.
  axisOf(delta, axis) = size - axisOf(parentSize, axis) * axisOf(span, axis);
  setSizeDelta(delta);
}

// Nothing is cached: each call recurses through the parents up to the first one that isn't a
// RectTransform.
Rect RectTransform::rect() const {
  Vector2 size = Vector2::scale(parentRect().size(), _anchorMax - _anchorMin) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  return {transformPoint({r.x, r.y, 0.f}), transformPoint({r.x, r.y + r.height, 0.f}),
          transformPoint({r.x + r.width, r.y + r.height, 0.f}), transformPoint({r.x + r.width, r.y, 0.f})};
}

bool RectTransform::containsWorldPoint(Vector2 world) const {
  // Borrows the rectangle's own world z for the missing coordinate. Points exactly on an edge
  // count as inside.
  Vector3 local = inverseTransformPoint({world.x, world.y, position().z});
  return rect().contains({local.x, local.y});
}

void RectTransform::serialize(Archive& ar) {
  // Loading fills copies, not the members, so that the setters still see the old values when they
  // record the children's anchored positions.
  Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, pivot = _pivot, sizeDelta = _sizeDelta;
  Vector2 anchored = anchoredPosition();
  ar("anchorMin", anchorMin);
  ar("anchorMax", anchorMax);
  ar("pivot", pivot);
  ar("anchoredPosition", anchored);
  ar("sizeDelta", sizeDelta);
  if (!ar.loading()) return;
  setAnchors(anchorMin, anchorMax);
  setPivot(pivot);
  setSizeDelta(sizeDelta);
  setAnchoredPosition(anchored);
}

}  // namespace engine
