/*
 * Loads a level asset whose parts list is empty from a temporary folder, hands it to a level
 * component and checks that the logged error carries the asset's path.
 */
#include "game/level/Level.h"

#include <gtest/gtest.h>

#include "engine/serial/AssetStore.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/services/Log.h"
#include "game/GameTypes.h"
#include "game/data/LevelSO.h"
#include "tests/support/EventWorld.h"
#include "tests/support/TempFolder.h"

// A level whose parts list is empty cannot be played: the error names the file to mend.
TEST(Level, ALevelWithoutPartsNamesItsFile) {
  test::TempFolder content;
  content.write("data/levels/Empty.json", R"({"type": "VornCore.LevelSO", "fields": {"levelDatas": []}})");
  engine::TypeRegistry types;
  digfall::registerGameTypes(types);
  // Any error from the store fails the test, so the empty list has to load without complaint and
  // the message checked below comes from initialize.
  engine::AssetStore assets{content.path(), types, [](std::string_view e) { ADD_FAILURE() << e; }};
  engine::Ref<VornCore::LevelSO> levelSO = assets.load<VornCore::LevelSO>("data/levels/Empty.json");
  ASSERT_NE(levelSO, nullptr);

  test::EventWorld world;
  Level* level = world.runtime.createObject("Level")->addComponent<Level>();
  engine::Log::Capture log;
  level->initialize(levelSO.get());
  EXPECT_TRUE(log.contains("[Level::initialize] data/levels/Empty.json: the level has no playable part")) << log.text();
}
