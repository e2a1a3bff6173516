/*
 * Passes a scene name to the scene manager with one fixed set of transition settings, so its
 * callers change scenes alike; without a manager the current scene stays.
 */
#include "game/ui/MenuSceneLoad.h"

#include <string>

#include "engine/services/Log.h"
#include "framework/scenes/SceneManager.h"

namespace VornCore {

void loadMenuScene(std::string_view sceneName) {
  SceneManager* scenes = SceneManager::instance();
  if (!scenes) {
    engine::Log::error("[loadMenuScene] no SceneManager: '" + std::string(sceneName) + "' cannot be loaded");
    return;
  }
  scenes->LoadScene(sceneName, Enums::LoadingScreenType::Intermediate, SceneManager::TransitionType::Fading, 1.f,
                    nullptr);
}

}  // namespace VornCore
