#pragma once

#include "engine/serial/TypeRegistry.h"

namespace Vorn {

// Vorn.HapticManager and Vorn.HapticDebugger, for content files.
void registerFrameworkHapticsTypes(engine::TypeRegistry& registry);

}  // namespace Vorn
