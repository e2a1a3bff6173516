/*
 * Holds and serializes the spring settings that the wobble components hand to JuiceBox.
 */
#pragma once

#include "engine/serial/Archive.h"

namespace Vorn::Animation {

// Designer settings of one wobble.
struct WobbleAnimation {
  // Starting height relative to the resting one: 0.5 begins at half height.
  float scaleMultiplier = 0.5f;
  float springForce = 10.f;
  float damping = 10.f;
  bool shouldRewind = false;

  void serialize(engine::Archive& ar) {
    ar("scaleMultiplier", scaleMultiplier);
    ar("springForce", springForce);
    ar("damping", damping);
    ar("shouldRewind", shouldRewind);
  }
};

}  // namespace Vorn::Animation
