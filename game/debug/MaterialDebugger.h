#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/serial/Archive.h"

namespace Vorn {

// Names of the renderer's two standard lit shaders (surface and particles), kept for looking up
// which materials use them; nothing reads the list in the game.
class MaterialDebugger : public engine::Component {
 public:
  void serialize(engine::Archive& ar) override {
    ar("logMaterials", logMaterials);
    ar("counter", counter);
  }

  std::vector<std::string> logMaterials{"Lit", "Particles/Lit"};
  int counter = 0;
};

}  // namespace Vorn
