#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serial/Archive.h"

namespace VornCore {

// Camera framing data carried by every terrain object; the terrain writes leftBottom.
class DynamicCameraData : public engine::Component {
 public:
  float forwardOffset = 0.f;
  engine::Vector3 eulerOffset;
  engine::Vector3 leftBottom;

  void serialize(engine::Archive& ar) override {
    ar("forwardOffset", forwardOffset);
    ar("eulerOffset", eulerOffset);
    ar("leftBottom", leftBottom);
  }
};

}  // namespace VornCore
