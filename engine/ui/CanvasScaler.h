#pragma once

#include "engine/core/Vector2.h"
#include "engine/platform/Window.h"
#include "engine/scene/Component.h"

namespace engine {

// Scales a root canvas with the screen against a reference resolution. matchWidthOrHeight 0
// follows the width, 1 the height; between them the scales blend on a log scale, so a screen
// twice as wide and half as tall keeps scale 1 at 0.5.
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080.f, 1920.f};
  float matchWidthOrHeight = 0.f;

  float scaleFactorFor(ScreenSize screen) const;

  void serialize(Archive& ar) override;
};

}  // namespace engine
