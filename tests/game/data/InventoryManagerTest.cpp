/*
 * Checks what a money change on the wallet does: the new amount lands in the bound asset, goes out
 * as an int event, and leaves a save pending in the database. The fixture puts dispatcher,
 * database and wallet into one runtime, and its listener appends the event amounts to a global
 * vector, so the tests can check amount, events and save request separately.
 */
#include "game/data/InventoryManager.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/events/Dispatcher.h"
#include "game/events/Events.h"
#include "game/data/Database.h"

namespace {

std::vector<int> sentAmounts;

void onMoneyChanged(engine::Object*, Vorn::Event<int>& changed) { sentAmounts.push_back(changed.data()); }

class InventoryManagerTest : public ::testing::Test {
 protected:
  InventoryManagerTest() {
    // The dispatcher has to exist before the add call below, which goes through its instance().
    runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    engine::GameObject* dbObject = runtime.createObject("Database");
    database = dbObject->addComponent<Database>();
    inventory.money = 100.f;
    engine::GameObject* object = runtime.createObject("Wallet");
    wallet = object->addComponent<VornCore::InventoryManager>();
    wallet->setInventory(&inventory);
    listener = runtime.createObject("Listener");
    // The vector is global and outlives the fixture, so amounts from an earlier test must go.
    sentAmounts.clear();
    Vorn::Dispatcher::instance()->add<int>(Events::MONEY_CHANGED, listener, Vorn::EventHandler<int>(&onMoneyChanged));
  }

  // Each change asks the database for one save; the database records it as pending.
  bool saveRequested() {
    // Read before the frame runs, so the answer is about the changes made so far.
    bool pending = database->savePending();
    runtime.frame(1.f / 60.f);
    return pending;
  }

  engine::SceneRuntime runtime;
  Database* database = nullptr;
  VornCore::InventorySO inventory;
  VornCore::InventoryManager* wallet = nullptr;
  engine::GameObject* listener = nullptr;
};

TEST_F(InventoryManagerTest, DecreaseBelowZeroGivesZeroWithOneEventAndOneSave) {
  wallet->decrease(150.f);
  EXPECT_FLOAT_EQ(wallet->money(), 0.f);
  EXPECT_EQ(sentAmounts, std::vector<int>{0});
  EXPECT_TRUE(saveRequested());
  // A decrease at zero still counts as a change: a second 0 is sent and another save requested.
  wallet->decrease(5.f);
  EXPECT_EQ(sentAmounts, (std::vector<int>{0, 0}));
  EXPECT_TRUE(saveRequested());
}

TEST_F(InventoryManagerTest, IncreaseStoresTheAmountAndSendsItTruncated) {
  inventory.money = 0.f;
  wallet->increase(10.7f);
  EXPECT_FLOAT_EQ(inventory.money, 10.7f);
  EXPECT_EQ(sentAmounts, std::vector<int>{10});
  inventory.money = 100.f;
  // The comparison includes equality: 100 covers a price of 100, but not 100.5.
  EXPECT_TRUE(wallet->hasEnoughMoney(100.f));
  EXPECT_FALSE(wallet->hasEnoughMoney(100.5f));
}

TEST_F(InventoryManagerTest, EventAmountSaturates) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    float money;
    int sent;
  };
  // Fractions are cut toward zero, so -3.9 gives -3 and not -4. Converting a float outside the int
  // range is undefined in C++, hence the limits for 3e9 and the infinities, and 0 for NaN.
  const Row rows[] = {{-3.9f, -3},
                      {3e9f, std::numeric_limits<int>::max()},
                      {-3e9f, std::numeric_limits<int>::min()},
                      {inf, std::numeric_limits<int>::max()},
                      {-inf, std::numeric_limits<int>::min()},
                      {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Row& row : rows) EXPECT_EQ(VornCore::InventoryManager::eventAmount(row.money), row.sent) << row.money;
}

TEST_F(InventoryManagerTest, WithoutAnAssetNothingChanges) {
  wallet->setInventory(nullptr);
  wallet->increase(5.f);
  EXPECT_TRUE(sentAmounts.empty());
  EXPECT_FALSE(database->savePending());
}

}  // namespace
