/*
 * Archives a level's template, parts and tutorial link; the parts are records held by value, not
 * separate assets.
 */
#include "game/data/LevelSO.h"

#include "engine/serial/Archive.h"
#include "game/data/ItemSO.h"
#include "game/data/VideoTutorialDataSO.h"

namespace VornCore {

void LevelSO::serialize(engine::Archive& ar) {
  ar("levelPrefab", levelPrefab);
  ar("levelDatas", levelDatas);
  ar("hasVideoTutorial", hasVideoTutorial);
  ar("videoTutorialDataSO", videoTutorialDataSO);
}

}  // namespace VornCore
