/*
 * Turns a screen size into one canvas scale by blending the width and height ratios as logarithms.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/serial/Archive.h"

namespace engine {

float CanvasScaler::scaleFactorFor(ScreenSize screen) const {
  // A zero size would give an infinite logarithm or ratio.
  if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f)
    return 1.f;
  float logWidth = std::log2(float(screen.width) / referenceResolution.x);
  float logHeight = std::log2(float(screen.height) / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // With reference 1080 x 1920, a 2160 x 1920 screen has logs 1 and 0; match 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::serialize(Archive& ar) {
  ar("referenceResolution", referenceResolution);
  ar("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
