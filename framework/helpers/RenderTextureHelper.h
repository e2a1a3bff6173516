#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"

// Colour coverage of a render texture, measured over several frames.
class RenderTextureHelper {
 public:
  // The share of sampled pixels within 0.01 (summed RGB difference, alpha ignored) of testColor,
  // handed to callback. Samples every testPixelInterval-th column and row inside a border of
  // testOffset (a fraction of each side), one column per frame, each compared after the end of
  // its frame. An empty sample area reports 0; a missing texture or an interval below 1 logs an
  // error and reports 0.
  static engine::Routine getMatchRatio(std::shared_ptr<engine::RenderTexture> renderTexture, float testOffset,
                                       engine::Color testColor, int testPixelInterval,
                                       std::function<void(float)> callback);
};
