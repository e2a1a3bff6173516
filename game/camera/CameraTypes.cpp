#include "game/camera/CameraTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/camera/DynamicCameraData.h"

void registerCameraTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::DynamicCameraData>("VornCore.DynamicCameraData");
}
