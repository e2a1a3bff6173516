#include "framework/FrameworkTypes.h"

#include "framework/animation/FrameworkAnimationTypes.h"
#include "framework/audio/FrameworkAudioTypes.h"
#include "framework/camera/FrameworkCameraTypes.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/data/FrameworkDataTypes.h"
#include "framework/haptics/FrameworkHapticsTypes.h"
#include "framework/localization/FrameworkLocalizationTypes.h"
#include "framework/ui/FrameworkUiTypes.h"
#include "framework/ui/FrameworkUiWidgetTypes.h"

namespace Vorn {

void registerFrameworkTypes(engine::TypeRegistry& types) {
  registerFrameworkCoreTypes(types);
  registerFrameworkDataTypes(types);
  registerFrameworkCameraTypes(types);
  registerFrameworkUiTypes(types);
  registerFrameworkUiWidgetTypes(types);
  Audio::registerFrameworkAudioTypes(types);
  registerFrameworkHapticsTypes(types);
  Animation::registerFrameworkAnimationTypes(types);
  registerFrameworkLocalizationTypes(types);
}

}  // namespace Vorn
