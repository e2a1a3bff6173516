/*
 * Checks the game's data assets without a scene or a database: what a fresh object holds, which
 * fields a reset restores and which it keeps, and how fields are read and written by name. These
 * cases build an asset directly and work on it in memory. The last case takes the other route: it
 * registers the types, loads the shipped JSON through an asset store and compares a few of the
 * loaded values.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/ContentError.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/data/FrameworkDataTypes.h"
#include "game/data/ConfigSO.h"
#include "game/data/DataSO.h"
#include "game/data/GameDataTypes.h"
#include "game/data/GameStateSO.h"
#include "game/data/InventorySO.h"
#include "game/data/LevelSO.h"
#include "game/data/UpgradeDataSO.h"

namespace {

// Each field that has to be restored first gets a different value, so one that the reset forgets
// shows up. The first three assignments must survive, while level goes back from 9 to 1, not to 0.
TEST(DataAssetsTest, DataSOResetKeepsTheDesignerFlags) {
  DataSO data;
  data.isRated = true;
  data.levelFreq = 4;
  data.debugIsRewardedVideoAvailable = true;
  data.level = 9;
  data.sound = false;
  data.isBannerActive = true;
  data.debugIsInterstitialReady = false;
  data.tutorialIndex = 3;
  data.firstLaunchTime = 5;
  data.disableHaptic = true;
  data.reset();
  EXPECT_TRUE(data.isRated);
  EXPECT_EQ(data.levelFreq, 4);
  EXPECT_TRUE(data.debugIsRewardedVideoAvailable);
  EXPECT_EQ(data.level, 1);
  EXPECT_TRUE(data.sound);
  EXPECT_FALSE(data.isBannerActive);
  EXPECT_TRUE(data.debugIsInterstitialReady);
  EXPECT_EQ(data.tutorialIndex, 0);
  EXPECT_EQ(data.firstLaunchTime, 0);
  EXPECT_FALSE(data.disableHaptic);
}

TEST(DataAssetsTest, RunStateAndUpgradeResets) {
  GameStateSO state;
  state.attempt = 4;
  state.receivedCoinInSession = 7.f;
  state.state = GameStateSO::State::GameFailure;
  state.additionalSlotPowerUpUsed();
  state.reset();
  EXPECT_EQ(state.attempt, 4);
  EXPECT_EQ(state.state, GameStateSO::State::InGame);
  EXPECT_FALSE(state.isSlotPowerUpUsed);
  // The attempt count outlives the reset, so raising the 4 set above returns 5.
  EXPECT_EQ(state.increaseAttempt(), 5);
  state.receivedCoinInSession = 3.f;
  // Consuming returns the amount and clears it in the same call, so the same 3 coins cannot be
  // collected twice.
  EXPECT_FLOAT_EQ(state.consumeReceivedCoin(), 3.f);
  EXPECT_FLOAT_EQ(state.receivedCoinInSession, 0.f);

  VornCore::UpgradeDataSO upgrades;
  EXPECT_FLOAT_EQ(upgrades.requiredMoneyForUpgrade1BuyOperation(), 10.f);
  upgrades.increaseUpgrade2Count();
  EXPECT_FLOAT_EQ(upgrades.requiredMoneyForUpgrade2BuyOperation(), 24.f);
  upgrades.upgrade3Timer = 9;
  // This reset takes back the bought level but leaves the timer at 9.
  upgrades.reset();
  EXPECT_EQ(upgrades.upgrade2level(), 0);
  EXPECT_EQ(upgrades.upgrade3Timer, 9);
}

TEST(DataAssetsTest, LevelDefaultsAndTutorialFlag) {
  VornCore::LevelPartData part;
  EXPECT_EQ(part.doorHealth, 50);
  EXPECT_EQ(part.minimumNumberOfBallsFactor, 10);
  VornCore::LevelSO level;
  level.hasVideoTutorial = true;
  EXPECT_TRUE(level.isVideoTutorialAvailable());
  level.tutorialIsShown();
  EXPECT_FALSE(level.isVideoTutorialAvailable());
}

TEST(DataAssetsTest, FieldAccessByName) {
  VornCore::InventorySO inventory;
  EXPECT_EQ(inventory.field("money").get<float>(), 100.f);
  inventory.setField("money", 5.5);
  EXPECT_FLOAT_EQ(inventory.money, 5.5f);
  EXPECT_THROW(inventory.field("coins"), engine::ContentError);
  // A value of the wrong type throws without touching the field, which keeps the 5.5 written
  // before.
  EXPECT_THROW(inventory.setField("money", "lots"), engine::ContentError);
  EXPECT_FLOAT_EQ(inventory.money, 5.5f);
}

TEST(DataAssetsTest, ShippedContentLoads) {
  engine::TypeRegistry types;
  engine::registerEngineTypes(types);
  registerFrameworkDataTypes(types);
  registerGameDataTypes(types);
  std::string errors;
  // The callback collects messages by reference, so the string has to exist before the store. It
  // is also compared with an empty text below, so a message from a load that still yields an
  // object fails the test.
  engine::AssetStore store(DIGFALL_CONTENT_DIR, types, [&](std::string_view e) { errors += e; });
  auto data = store.load<DataSO>("data/DataSO.json");
  auto config = store.load<VornCore::ConfigSO>("data/ConfigSO.json");
  auto inventory = store.load<VornCore::InventorySO>("data/InventorySO.json");
  auto state = store.load<GameStateSO>("data/GameStateSO.json");
  ASSERT_TRUE(data && config && inventory && state) << errors;
  EXPECT_EQ(errors, "");
  EXPECT_EQ(config->cameraMovementAnimation, "OutSine");
  EXPECT_FLOAT_EQ(config->slotSwitchDuration, 0.33f);
  EXPECT_EQ(config->switchButtonHintLevel, 14);
  EXPECT_FLOAT_EQ(inventory->money, 100.f);
  EXPECT_EQ(data->name(), "DataSO");
}

}  // namespace
