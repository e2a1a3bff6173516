#pragma once

#include "engine/core/Vector3.h"

class AwakeCircleClipper;

namespace VornCore {

// The bang of every tool: the explosion sound and the pooled smoke, its ring radius - 0.1.
void playExplosionEffect(engine::Vector3 position, float radius);

// A drill's end hole: the bang of `radius` at the circle's place, then the circle carves once.
void blowUp(AwakeCircleClipper* circle, float radius);

}  // namespace VornCore
