/*
 * Passes one registry through the registration function of each game area in turn. GameApp calls
 * it after the engine and framework types have been registered, while it builds its asset store,
 * so the registry is filled before the start scene loads. The areas hand nothing to each other
 * here.
 */
#include "game/GameTypes.h"

#include "game/audio/GameAudioTypes.h"
#include "game/balls/BallTypes.h"
#include "game/camera/CameraTypes.h"
#include "game/data/GameDataTypes.h"
#include "game/debug/DebugTypes.h"
#include "game/draw/DrawRegistry.h"
#include "game/items/ItemRegistry.h"
#include "game/level/LevelTypes.h"
#include "game/obstacles/ObstacleTypes.h"
#include "game/services/GameServicesTypes.h"
#include "game/terrain/TerrainTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/GameUiTypes.h"

namespace digfall {

void registerGameTypes(engine::TypeRegistry& types) {
  registerGameDataTypes(types);
  registerTerrainTypes(types);
  registerGameAudioTypes(types);
  registerGameServicesTypes(types);
  registerGameUiTypes(types);
  registerTutorialTypes(types);
  registerLevelTypes(types);
  registerBallTypes(types);
  registerCameraTypes(types);
  registerObstacleTypes(types);
  registerDrawTypes(types);
  registerItemTypes(types);
  registerDebugTypes(types);
}

}  // namespace digfall
