#pragma once

#include "engine/EngineTypes.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"

namespace fuzz {

// Every class a content file may name, as the game registers them.
inline const engine::TypeRegistry& contentTypes() {
  static engine::TypeRegistry types;
  static const bool registered = [] {
    engine::registerEngineTypes(types);
    Vorn::registerFrameworkTypes(types);
    digfall::registerGameTypes(types);
    return true;
  }();
  (void)registered;
  return types;
}

}  // namespace fuzz
