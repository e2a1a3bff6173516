/*
 * Fills one type registry with the framework's classes, each under the text name that content
 * files use for it. Classes from the app, component, pooling, scene and event folders are added
 * here directly, while the larger groups have their own registration functions, which receive the
 * same registry. A class is known by its name only after this function has run, so it has to come
 * before content that names it is loaded.
 */
#include "framework/FrameworkTypes.h"

#include "framework/animation/FrameworkAnimationTypes.h"
#include "framework/app/ApplicationInitializer.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/FrameCounter.h"
#include "framework/app/MultipleEventSystemAvoider.h"
#include "framework/audio/FrameworkAudioTypes.h"
#include "framework/camera/FrameworkCameraTypes.h"
#include "framework/components/CollisionListener.h"
#include "framework/components/CollisionListener2D.h"
#include "framework/components/LightFlicker.h"
#include "framework/components/TargetPoint.h"
#include "framework/components/TargetRect.h"
#include "framework/components/TriggerArea.h"
#include "framework/data/FrameworkDataTypes.h"
#include "framework/events/Dispatcher.h"
#include "framework/haptics/FrameworkHapticsTypes.h"
#include "framework/localization/FrameworkLocalizationTypes.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/pooling/entity/ObjectPool.h"
#include "framework/samples/FrameworkSampleTypes.h"
#include "framework/scenes/LoadingScreen.h"
#include "framework/scenes/MiniLoadingScreen.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/FrameworkUiTypes.h"
#include "framework/ui/FrameworkUiWidgetTypes.h"

namespace Vorn {

void registerFrameworkTypes(engine::TypeRegistry& types) {
  // The strings are independent of the C++ names: some carry a namespace prefix, while others,
  // such as "FrameCounter", are bare. Renaming or moving a class therefore leaves content readable
  // as long as its string stays the same.
  types.add<Vorn::Dispatcher>("Vorn.Dispatcher");
  types.add<ApplicationInitializer>("ApplicationInitializer");
  types.add<ApplicationManager>("ApplicationManager");
  types.add<VornCore::MultipleEventSystemAvoider>("VornCore.MultipleEventSystemAvoider");
  types.add<FrameCounter>("FrameCounter");
  types.add<Vorn::CollisionListener2D>("Vorn.CollisionListener2D");
  types.add<Vorn::CollisionListener>("Vorn.CollisionListener");
  types.add<Vorn::TriggerArea>("Vorn.TriggerArea");
  types.add<Vorn::ObjectPool>("Vorn.ObjectPool");
  types.add<VornCore::SceneManager>("VornCore.SceneManager");
  types.add<VornCore::LoadingScreens::LoadingScreen>("VornCore.LoadingScreens.LoadingScreen");
  types.add<VornCore::LoadingScreens::MiniLoadingScreen>("VornCore.LoadingScreens.MiniLoadingScreen");
  types.add<VornCore::ObjectPooler>("VornCore.ObjectPooler");
  types.add<VornCore::TargetRect>("VornCore.TargetRect");
  types.add<Vorn::TargetPoint>("Vorn.TargetPoint");
  types.add<Vorn::LightFlicker>("Vorn.LightFlicker");
  // A new class in one of these groups belongs in that group's function, not in the list above.
  registerFrameworkDataTypes(types);
  registerFrameworkCameraTypes(types);
  registerFrameworkUiTypes(types);
  registerFrameworkUiWidgetTypes(types);
  Audio::registerFrameworkAudioTypes(types);
  registerFrameworkHapticsTypes(types);
  Animation::registerFrameworkAnimationTypes(types);
  registerFrameworkLocalizationTypes(types);
  registerFrameworkSampleTypes(types);
}

}  // namespace Vorn
