#include "framework/FrameworkTypes.h"

#include "framework/core/FrameworkCoreTypes.h"
#include "framework/data/FrameworkDataTypes.h"

namespace Vorn {

void registerFrameworkTypes(engine::TypeRegistry& types) {
  registerFrameworkCoreTypes(types);
  registerFrameworkDataTypes(types);
}

}  // namespace Vorn
