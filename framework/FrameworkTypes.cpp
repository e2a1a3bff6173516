#include "framework/FrameworkTypes.h"

#include "framework/core/FrameworkCoreTypes.h"

namespace Vorn {

void registerFrameworkTypes(engine::TypeRegistry& types) { registerFrameworkCoreTypes(types); }

}  // namespace Vorn
