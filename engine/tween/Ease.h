#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves. Back eases overshoot by 1.70158; elastic eases use a period of
// 0.3 (0.45 for InOut); every curve maps 0 to 0 and 1 to 1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// A custom curve: takes the normalised time 0..1, returns the eased fraction.
using EaseCurve = std::function<float(float)>;

// The eased fraction at normalised time t (clamped to 0..1).
float evaluate(Ease ease, float t);

// The ease a designer names in content ("OutSine"); null for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
