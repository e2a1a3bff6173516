/*
 * Tests how LevelManager picks the current level from saved progress, using blank levels made in
 * memory. build() sets up the dispatcher and database, hands the manager its config, progress and
 * level lists by object id, then initializes it, so a test calls it before using the manager.
 * Tests then write progress straight into the shared data object, or advance through the manager,
 * and compare the level, title or index it answers with.
 */
#include "game/level/LevelManager.h"

#include <limits>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/FieldAccess.h"
#include "framework/events/Dispatcher.h"

namespace {

nlohmann::json refTo(const engine::Object& object) { return {{"id", object.id().value()}}; }

class LevelManagerTest : public ::testing::Test {
 protected:
  void build(int tutorials, int levels, int skip = 10) {
    runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    database = runtime.createObject("Database")->addComponent<Database>();
    config.skipLevelCount = skip;
    nlohmann::json tutorialRefs = nlohmann::json::array(), levelRefs = nlohmann::json::array();
    // Tutorials count from 0 and levels from 1: with two tutorials, i = 1 is Tutorial1 and i = 2
    // is Level1.
    for (int i = 0; i < tutorials + levels; ++i) {
      auto& asset = assets.emplace_back(std::make_unique<VornCore::LevelSO>());
      asset->setName(i < tutorials ? "Tutorial" + std::to_string(i) : "Level" + std::to_string(i - tutorials + 1));
      (i < tutorials ? tutorialRefs : levelRefs).push_back(refTo(*asset));
    }
    manager = runtime.createObject("LevelManager")->addComponent<LevelManager>();
    engine::setField(*manager, "_configSO", refTo(config));
    engine::setField(*manager, "_dataSO", refTo(data));
    engine::setField(*manager, "_levels", levelRefs);
    engine::setField(*manager, "_tutorialLevels", tutorialRefs);
    // Comes last because the shuffled tail is built from the fields set above.
    manager->initialize();
  }
  std::string current() {
    VornCore::LevelSO* level = manager->currentLevel();
    return level ? level->name() : "none";
  }

  engine::SceneRuntime runtime;
  Database* database = nullptr;
  VornCore::ConfigSO config;
  DataSO data;
  // Owns the levels: the manager is given their ids only, so they have to be kept alive here.
  std::vector<std::unique_ptr<VornCore::LevelSO>> assets;
  LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, NewPlayerPlaysBothTutorialsThenLevelOne) {
  build(2, 20);
  std::vector<std::string> played{current()};
  // Three advances: the first two raise tutorialIndex to 2 and leave level at 1, the third raises
  // level to 2.
  for (int i = 0; i < 3; ++i) {
    VornCore::LevelSO* next = manager->nextLevel();
    played.push_back(current());
    EXPECT_EQ(next ? next->name() : "none", played.back());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Tutorial0", "Tutorial1", "Level1", "Level2"}));
  EXPECT_EQ(data.tutorialIndex, 2);
  EXPECT_EQ(data.level, 2);
  EXPECT_TRUE(database->savePending());
}

TEST_F(LevelManagerTest, ChoiceByProgressTable) {
  struct Case {
    int tutorialIndex, level;
    const char* title;
    int levelIndex;  // from getLevelIndex
  };
  // A tutorial is chosen while tutorialIndex is below the tutorial count, even when negative. Up
  // to level 20 the index is level - 1; past the list it points into the ten-level shuffled tail
  // as level % 10, so 21 gives 1 and 30 gives 0.
  const Case cases[] = {
      {0, 1, "TUTORIAL", 0}, {-3, 1, "TUTORIAL", 0}, {2, 1, "LEVEL 1", 0}, {2, 20, "LEVEL 20", 19},
      {2, 21, "LEVEL 21", 1}, {2, 30, "LEVEL 30", 0},
  };
  build(2, 20);
  for (const Case& c : cases) {
    data.tutorialIndex = c.tutorialIndex;
    data.level = c.level;
    EXPECT_EQ(manager->levelTitle(), c.title) << c.level;
    EXPECT_EQ(manager->isTutorialLevel(), std::string(c.title) == "TUTORIAL");
    EXPECT_EQ(manager->getLevelIndex(), c.levelIndex) << c.level;
  }
  data.tutorialIndex = 2;
  data.level = 20;
  EXPECT_EQ(current(), "Level20");
  data.level = 21;
  EXPECT_EQ(current(), manager->suffeledLevels()[1]->name());
}

TEST_F(LevelManagerTest, TheShuffledTailHoldsTheLevelsPastTheSkipCount) {
  build(0, 20);
  std::set<std::string> tail;
  for (auto& level : manager->suffeledLevels()) tail.insert(level->name());
  std::set<std::string> expected;
  for (int i = 11; i <= 20; ++i) expected.insert("Level" + std::to_string(i));
  EXPECT_EQ(tail, expected);
}

TEST_F(LevelManagerTest, TheShuffleRepeatsUnderOneSeed) {
  build(0, 20);
  auto shuffled = [&](std::uint32_t seed) {
    engine::Random::setSeed(seed);
    // Initializing again reshuffles from the fresh seed. The tail must be replaced, not extended,
    // or the two runs under seed 3 would differ in length.
    manager->initialize();
    std::vector<std::string> names;
    for (auto& level : manager->suffeledLevels()) names.push_back(level->name());
    return names;
  };
  std::vector<std::string> first = shuffled(3);
  EXPECT_EQ(shuffled(3), first);
  EXPECT_NE(shuffled(4), first);
}

TEST_F(LevelManagerTest, NoLevelIsSelectedWhereNoneFits) {
  build(0, 10);  // no more levels than the skip count: the tail is empty
  data.level = 11;
  EXPECT_EQ(current(), "none");
  // Levels count from 1, so 0 would lead to index -1.
  data.level = 0;
  EXPECT_EQ(current(), "none");
}

TEST_F(LevelManagerTest, ZeroLevelsStillTakesTheDatabase) {
  build(2, 0);
  EXPECT_EQ(current(), "Tutorial0");
  manager->nextLevel();
  manager->nextLevel();
  EXPECT_EQ(data.tutorialIndex, 2);
  EXPECT_TRUE(database->savePending());
  EXPECT_EQ(current(), "none");
}

// Progress at the largest int stays there instead of wrapping round to a level that does not exist.
TEST_F(LevelManagerTest, AdvancingAtTheLargestProgressSaturates) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  build(2, 20);
  data.tutorialIndex = kLargest;
  data.level = kLargest - 1;
  manager->nextLevel();
  EXPECT_EQ(data.tutorialIndex, kLargest);
  EXPECT_EQ(data.level, kLargest);
  // Progress is already at the top, so the number stays put, yet a level must still be chosen.
  VornCore::LevelSO* next = manager->nextLevel();
  EXPECT_EQ(data.level, kLargest);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->name(), current());
  manager->previousLevel();
  EXPECT_EQ(data.level, kLargest);
}

TEST_F(LevelManagerTest, PastTheListEveryLevelLosesItsVideoTutorial) {
  build(0, 12);
  for (auto& level : assets) level->hasVideoTutorial = true;
  data.level = 13;
  // Level 13 is one past the list of twelve. The tail holds just two levels, yet the flag must go
  // from all twelve.
  manager->uncheckVideoTutorialIfAllLevelsCompleted();
  for (auto& level : assets) EXPECT_FALSE(level->hasVideoTutorial);
}

}  // namespace
