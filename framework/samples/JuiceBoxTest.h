#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace VornCore {

// A scratch check of a wobble's end: playJuiceWobbleEffect waits one frame and logs
// "Animation is completed.". The spring values are kept for a wobble it does not play yet.
class JuiceBoxTest : public engine::Component {
 public:
  struct Props {
    float targetY = -0.5f;
    float springForce = 20.f;
    float damping = 5.f;
    void serialize(engine::Archive& ar);
  };

  void playJuiceWobbleEffect();

  void serialize(engine::Archive& ar) override;

 private:
  engine::Routine C_Wobble();

  Props _props;
};

}  // namespace VornCore
