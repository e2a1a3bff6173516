#pragma once

#include "engine/serial/TypeRegistry.h"

namespace Vorn::Animation {

// Vorn.Animation.JuiceBoxAnimation and Vorn.Animation.JuiceBoxAnimationUI, for content files.
void registerFrameworkAnimationTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Animation
