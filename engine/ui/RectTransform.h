#pragma once

#include <array>

#include "engine/core/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

// A transform that places a rectangle inside its parent's rectangle. The anchors are fractions of
// the parent rectangle; the pivot is a fraction of this one. anchoredPosition is the pivot's offset
// from the anchor point (the anchors' rectangle at the pivot's fraction), sizeDelta what the
// rectangle adds to the anchors' span.
//
// The local position is kept in step: every setter here keeps the anchored positions of this
// rectangle and of its rect-transform children, so children follow a parent that resizes. A parent
// that is not a RectTransform counts as an empty rectangle at its origin.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  // Derived from the local position, so code that moves the transform directly stays consistent.
  Vector2 anchoredPosition() const;
  Vector2 offsetMin() const { return anchoredPosition() - Vector2::scale(_sizeDelta, _pivot); }
  Vector2 offsetMax() const { return anchoredPosition() + Vector2::scale(_sizeDelta, Vector2::one() - _pivot); }

  void setAnchorMin(Vector2 v);
  void setAnchorMax(Vector2 v);
  void setAnchors(Vector2 min, Vector2 max);
  void setPivot(Vector2 v);
  void setSizeDelta(Vector2 v);
  void setAnchoredPosition(Vector2 v);

  // Scene files keep these under an object's "rect"; the anchored position is applied last, so
  // it lands where the file says.
  void serialize(Archive& ar) override;
  void setOffsetMin(Vector2 v);
  void setOffsetMax(Vector2 v);
  // Sets the size on one axis through sizeDelta, leaving the anchors as they are.
  void setSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space: its minimum corner is -pivot * size.
  Rect rect() const;
  // World corners: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> worldCorners() const;
  // A world point (z ignored) inside the rectangle.
  bool containsWorldPoint(Vector2 world) const;

  // The parent's rectangle in the parent's local space (empty at the origin without one).
  Rect parentRect() const;

 private:
  Vector2 anchorReference() const;
  // Runs a change that may move the anchor point or resize the rectangle, keeping the anchored
  // positions of this rectangle and its rect children.
  template <class Change>
  void keepingAnchoredPositions(Change&& change);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.f, 100.f};
};

}  // namespace engine
