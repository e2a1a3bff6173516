#include "framework/FrameworkTypes.h"

#include "framework/camera/FrameworkCameraTypes.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/data/FrameworkDataTypes.h"
#include "framework/ui/FrameworkUiTypes.h"

namespace Vorn {

void registerFrameworkTypes(engine::TypeRegistry& types) {
  registerFrameworkCoreTypes(types);
  registerFrameworkDataTypes(types);
  registerFrameworkCameraTypes(types);
  registerFrameworkUiTypes(types);
}

}  // namespace Vorn
