#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its transform's forward. The first enabled one lights the
// scene; without one the Renderer's default light does.
class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1.f;

  void serialize(Archive& ar) override;
};

}  // namespace engine
