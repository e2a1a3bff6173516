/*
 * Ties each haptics component class to the name under which the type registry knows it.
 */
#include "framework/haptics/FrameworkHapticsTypes.h"

#include "framework/haptics/HapticDebugger.h"
#include "framework/haptics/HapticManager.h"

namespace Vorn {

void registerFrameworkHapticsTypes(engine::TypeRegistry& registry) {
  registry.add<HapticManager>("Vorn.HapticManager");
  registry.add<HapticDebugger>("Vorn.HapticDebugger");
}

}  // namespace Vorn
