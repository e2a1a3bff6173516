/*
 * Adds the camera components to a type registry, each under a fixed string, so that a component
 * can be found by that string instead of by its C++ type. The strings follow the C++ scopes:
 * classes in VornCore carry the prefix, global ones such as FOVController stand bare.
 */
#include "game/camera/CameraTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/camera/AdjustCamera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/DrillVC.h"
#include "game/camera/DynamicCamera.h"
#include "game/camera/DynamicCameraData.h"
#include "game/camera/FOVController.h"
#include "game/camera/GameScaleFixer.h"
#include "game/camera/PartFraming.h"
#include "game/camera/ScreenEffectScript.h"
#include "game/camera/VornBrainCamera.h"
#include "game/camera/VornVirtualCamera.h"

void registerCameraTypes(engine::TypeRegistry& registry) {
  // Renaming a class must leave its string alone, or content that holds the old string no longer
  // matches.
  registry.add<CameraManager>("CameraManager");
  registry.add<VornCore::VornVirtualCamera>("VornCore.VornVirtualCamera");
  registry.add<VornCore::DrillVC>("VornCore.DrillVC");
  registry.add<VornCore::VornBrainCamera>("VornCore.VornBrainCamera");
  registry.add<VornCore::DynamicCamera>("VornCore.DynamicCamera");
  registry.add<FOVController>("FOVController");
  registry.add<VornCore::AdjustCamera>("VornCore.AdjustCamera");
  registry.add<VornCore::ScreenEffectScript>("VornCore.ScreenEffectScript");
  registry.add<GameScaleFixer>("GameScaleFixer");
  registry.add<VornCore::DynamicCameraData>("VornCore.DynamicCameraData");
  registry.add<VornCore::PartFraming>("VornCore.PartFraming");
}
