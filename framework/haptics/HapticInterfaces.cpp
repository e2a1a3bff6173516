/*
 * Sends pulses to NewAndroidVibrationEngine but asks AndroidVibrationEngine about support, so each
 * call sets up only the engine it uses.
 */
#include "framework/haptics/HapticInterfaces.h"

#include "framework/haptics/AndroidVibrationEngine.h"
#include "framework/haptics/NewAndroidVibrationEngine.h"

namespace Vorn {

void HapticAndroidInterface::nativeHapticFeedeback(int type) { NewAndroidVibrationEngine::feedback(type); }

bool HapticAndroidInterface::nativeHapticIsSupport() { return AndroidVibrationEngine::hasVibrator(); }

}  // namespace Vorn
