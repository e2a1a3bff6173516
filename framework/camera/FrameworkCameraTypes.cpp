/*
 * Ties HorizontalCamera to the name by which content refers to it.
 */
#include "framework/camera/FrameworkCameraTypes.h"

#include "framework/camera/HorizontalCamera.h"

void registerFrameworkCameraTypes(engine::TypeRegistry& registry) {
  registry.add<Vorn::HorizontalCamera>("Vorn.HorizontalCamera");
}
