/*
 * Registers the core components in one call, pairing each class with the string that content uses
 * for it. The strings follow the full C++ names, with a dot in place of each "::", so the
 * namespace is part of the key.
 */
#include "framework/core/FrameworkCoreTypes.h"

#include "framework/core/ApplicationInitializer.h"
#include "framework/core/ApplicationManager.h"
#include "framework/core/CollisionListener.h"
#include "framework/core/CollisionListener2D.h"
#include "framework/core/TriggerArea.h"
#include "framework/core/Dispatcher.h"
#include "framework/core/FrameCounter.h"
#include "framework/core/LightFlicker.h"
#include "framework/core/LoadingScreen.h"
#include "framework/core/MiniLoadingScreen.h"
#include "framework/core/SceneManager.h"
#include "framework/core/TargetPoint.h"
#include "framework/core/TargetRect.h"
#include "framework/core/pooler/ObjectPooler.h"
#include "framework/core/MultipleEventSystemAvoider.h"
#include "framework/core/ObjectPool.h"

void registerFrameworkCoreTypes(engine::TypeRegistry& registry) {
  registry.add<Vorn::Dispatcher>("Vorn.Dispatcher");
  // This class sits in the global namespace, so its key has no prefix, as with ApplicationManager
  // and FrameCounter.
  registry.add<ApplicationInitializer>("ApplicationInitializer");
  registry.add<ApplicationManager>("ApplicationManager");
  registry.add<VornCore::MultipleEventSystemAvoider>("VornCore.MultipleEventSystemAvoider");
  registry.add<FrameCounter>("FrameCounter");
  // The 2D and 3D listeners are separate types whose keys differ only in the suffix, so take care
  // not to swap them.
  registry.add<Vorn::CollisionListener2D>("Vorn.CollisionListener2D");
  registry.add<Vorn::CollisionListener>("Vorn.CollisionListener");
  registry.add<Vorn::TriggerArea>("Vorn.TriggerArea");
  registry.add<Vorn::ObjectPool>("Vorn.ObjectPool");
  registry.add<VornCore::SceneManager>("VornCore.SceneManager");
  // Nested namespaces are spelled out in full, here VornCore and then LoadingScreens.
  registry.add<VornCore::LoadingScreens::LoadingScreen>("VornCore.LoadingScreens.LoadingScreen");
  registry.add<VornCore::LoadingScreens::MiniLoadingScreen>("VornCore.LoadingScreens.MiniLoadingScreen");
  // Not the same type as Vorn.ObjectPool above: both the namespace and the ending differ.
  registry.add<VornCore::ObjectPooler>("VornCore.ObjectPooler");
  // The two marker types live in different namespaces, so this key starts with VornCore and the
  // next with Vorn.
  registry.add<VornCore::TargetRect>("VornCore.TargetRect");
  registry.add<Vorn::TargetPoint>("Vorn.TargetPoint");
  registry.add<Vorn::LightFlicker>("Vorn.LightFlicker");
}
