#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"

namespace Vorn {

// Varies a light's intensity between half and all of its starting value along 2D noise.
class LightFlicker : public engine::Component {
 public:
  // Smooth gradient noise in about 0..1.
  static float perlinNoise(float x, float y);

  void serialize(engine::Archive& ar) override;

 protected:
  void start() override;
  void update() override;

 private:
  engine::Ref<engine::Light> _light;
  float _flickerSpeed = 0.f;
  float _initialIntensity = 0.f;
  bool _ready = false;
};

}  // namespace Vorn
