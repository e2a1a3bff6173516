#pragma once

#include "engine/tween/Tween.h"

namespace VornCore {

// Cuts a running tween short with its target back where the tween started.
inline void rewindAndKill(engine::Tween& tween) {
  if (!tween.isActive()) return;
  tween.rewind(true);
  tween.kill();
}

}  // namespace VornCore
