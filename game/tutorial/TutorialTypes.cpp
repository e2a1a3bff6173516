/*
 * Registers the tutorial components under the names by which content refers to them. Each string
 * must match what content uses, so renaming a class does not by itself call for a new string.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/tutorial/ArrowSceneTutorial.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/JoystickTutorial.h"
#include "game/tutorial/SceneTutorialText.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/UITutorial.h"
#include "game/tutorial/VideoTutorialPopup.h"

void registerTutorialTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::VideoTutorialPopup>("VornCore.VideoTutorialPopup");
  registry.add<VornCore::ArrowSceneTutorial>("VornCore.ArrowSceneTutorial");
  registry.add<VornCore::SceneTutorialText>("VornCore.SceneTutorialText");
  registry.add<VornCore::BaseTutorial>("VornCore.BaseTutorial");
  registry.add<VornCore::TutorialManager>("VornCore.TutorialManager");
  // These three classes live in the global namespace, so their names carry no "VornCore." prefix.
  registry.add<JoystickTutorial>("JoystickTutorial");
  registry.add<UITutorial>("UITutorial");
  registry.add<TutorialHand>("TutorialHand");
}
