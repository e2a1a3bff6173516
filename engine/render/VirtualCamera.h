#pragma once

#include "engine/scene/Component.h"

namespace engine {

// What a virtual camera gives the rendering camera besides its pose.
struct LensSettings {
  float fieldOfView = 60.f;  // vertical, degrees

  void serialize(Archive& ar);
};

// A camera position on its own object: while it is active and enabled and has the highest
// priority of those that are, the CameraBrain puts the rendering camera at its world pose with
// its lens. Switch cameras by activating and deactivating their objects, or by priorities.
class VirtualCamera : public Component {
 public:
  int priority = 10;
  LensSettings lens;

  // The live virtual camera of the current runtime: the highest priority among the active and
  // enabled ones, the first created on a tie; null when none is live.
  static VirtualCamera* live();

  void serialize(Archive& ar) override;
};

}  // namespace engine
