#include "framework/core/FrameworkCoreTypes.h"

#include "framework/core/ApplicationInitializer.h"
#include "framework/core/ApplicationManager.h"
#include "framework/core/CollisionListener.h"
#include "framework/core/CollisionListener2D.h"
#include "framework/core/TriggerArea.h"
#include "framework/core/Dispatcher.h"
#include "framework/core/FrameCounter.h"
#include "framework/core/MultipleEventSystemAvoider.h"
#include "framework/core/ObjectPool.h"

void registerFrameworkCoreTypes(engine::TypeRegistry& registry) {
  registry.add<Vorn::Dispatcher>("Vorn.Dispatcher");
  registry.add<ApplicationInitializer>("ApplicationInitializer");
  registry.add<ApplicationManager>("ApplicationManager");
  registry.add<VornCore::MultipleEventSystemAvoider>("VornCore.MultipleEventSystemAvoider");
  registry.add<FrameCounter>("FrameCounter");
  registry.add<Vorn::CollisionListener2D>("Vorn.CollisionListener2D");
  registry.add<Vorn::CollisionListener>("Vorn.CollisionListener");
  registry.add<Vorn::TriggerArea>("Vorn.TriggerArea");
  registry.add<Vorn::ObjectPool>("Vorn.ObjectPool");
}
