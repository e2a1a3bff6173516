#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSprite.h"

namespace engine {

// A sprite (or a plain colour without one) stretched over the rectangle. Filled images show a
// part of it: a horizontal or vertical bar, or a radial sweep around the centre.
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Radial360 start: where the sweep begins.
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Ref<UiSprite> sprite;
  // Shown instead of sprite while set (run-time state, not content).
  Ref<UiSprite> overrideSprite;
  // Sliced and tiled images are drawn as simple ones.
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.f;
  bool preserveAspect = false;

  UiSprite* activeSprite() const;

  // The visible part in unit square coordinates (0..1, y up) as a convex fan around its first
  // point; empty when nothing shows. Radial90 and Radial180 are drawn as Radial360.
  static std::vector<Vector2> fillShape(FillMethod method, int origin, bool clockwise, float amount);

  float preferredWidth() const override;
  float preferredHeight() const override;
  void paint(UiPainter& painter) override;
  void serialize(Archive& ar) override;
};

}  // namespace engine
