#include "framework/FrameworkTypes.h"

#include "framework/animation/FrameworkAnimationTypes.h"
#include "framework/audio/FrameworkAudioTypes.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/data/FrameworkDataTypes.h"
#include "framework/haptics/FrameworkHapticsTypes.h"
#include "framework/localization/FrameworkLocalizationTypes.h"

namespace Vorn {

void registerFrameworkTypes(engine::TypeRegistry& types) {
  registerFrameworkCoreTypes(types);
  registerFrameworkDataTypes(types);
  Audio::registerFrameworkAudioTypes(types);
  registerFrameworkHapticsTypes(types);
  Animation::registerFrameworkAnimationTypes(types);
  registerFrameworkLocalizationTypes(types);
}

}  // namespace Vorn
