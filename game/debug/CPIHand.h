#pragma once

#include "engine/scene/Component.h"

namespace Vorn::UI {

// A pointer hand for capture videos: it trails the mouse at a capped speed and shrinks while
// the primary button is held, so a recording shows where and when the "finger" touches.
class CPIHand : public engine::Component {
 public:
  static constexpr float kPressTweenDuration = 0.15f;

  void serialize(engine::Archive& ar) override;

 protected:
  void update() override;

 private:
  float scaleOnPress = 0.8f;
  float maxSpeed = 4000.f;
};

}  // namespace Vorn::UI
