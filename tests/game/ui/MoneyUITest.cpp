/*
 * Tests the money counter: its text, the pulse of its icon, and the point it offers as a target
 * for flying money. A test normally adds a wallet first and then the counter, because the counter
 * takes its first amount from the wallet. Later amounts come from MONEY_CHANGED events, raised by
 * the test or caused by the wallet itself.
 */
#include "game/ui/MoneyUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/InventoryManager.h"
#include "game/data/InventorySO.h"
#include "tests/game/ui/HudFixture.h"
#include "engine/serial/FieldAccess.h"

namespace {

using VornCore::MoneyUI;

class MoneyUITest : public test::HudFixture {
 protected:
  MoneyUITest() {
    icon = makeUi("MoneyIcon")->addComponent<engine::Image>();
    text = makeUi("MoneyText")->addComponent<engine::Text>();
    // A text no amount could produce, so a test can see whether the counter has written to it.
    text->setText("scene");
  }

  // Call this before makeCounter(), whose first frame already shows the wallet's amount.
  void addWallet(float money) {
    inventory.money = money;
    wallet = runtime.createObject("Wallet")->addComponent<VornCore::InventoryManager>();
    wallet->setInventory(&inventory);
  }
  // The counter, after its first frame.
  MoneyUI* makeCounter() {
    auto counter = runtime.createObject("MoneyUI")->addComponent<MoneyUI>();
    engine::setField(*counter, "_moneyIcon", refTo(*icon));
    engine::setField(*counter, "_moneyText", refTo(*text));
    frames(1);
    return counter;
  }

  engine::Image* icon = nullptr;
  engine::Text* text = nullptr;
  VornCore::InventorySO inventory;
  VornCore::InventoryManager* wallet = nullptr;
};

// The first reading keeps the wallet's exact value, fractions included. Later ones come as whole
// numbers and are shortened from a thousand up, with one rounded decimal that is dropped when
// zero: 1150 gives 1.2K, 100000 gives 100K, and 999 stays as it is.
TEST_F(MoneyUITest, FirstShowsTheWalletUnabbreviatedThenEachChangeAbbreviated) {
  struct Case {
    float money;
    const char* first;
    int changed;
    const char* after;
  };
  for (const Case& c : {Case{1500.f, "1500", 1500, "1.5K"}, Case{12.5f, "12.5", 2500000, "2.5M"},
                        Case{0.f, "0", 999, "999"}, Case{100000.f, "100000", 100000, "100K"},
                        Case{500000.f, "500000", 1150, "1.2K"}, Case{1000000.f, "1000000", 1000000, "1M"},
                        Case{123456.5f, "123456.5", 0, "0"}}) {
    addWallet(c.money);
    MoneyUI* counter = makeCounter();
    EXPECT_EQ(text->text(), c.first) << c.money;
    raise(Events::MONEY_CHANGED, c.changed);
    EXPECT_EQ(text->text(), c.after) << c.changed;
    EXPECT_EQ(counter->amount(), c.changed);
    // Destroyed immediately rather than at a later frame, so the next pass does not find this
    // counter or this wallet.
    runtime.destroyImmediate(&counter->gameObject());
    runtime.destroyImmediate(&wallet->gameObject());
  }
}

// 900 plus 350 is 1250, shown as 1.3K. Taking 2000 from that stops at zero instead of going
// negative.
TEST_F(MoneyUITest, FollowsTheWalletsOwnNotices) {
  addWallet(900.f);
  makeCounter();
  wallet->increase(350.f);
  EXPECT_EQ(text->text(), "1.3K");
  wallet->decrease(2000.f);
  EXPECT_EQ(text->text(), "0");
}

TEST_F(MoneyUITest, WithoutAWalletTheSceneTextStaysAndTheErrorIsLogged) {
  engine::Log::Capture log;
  makeCounter();
  EXPECT_EQ(text->text(), "scene");
  EXPECT_TRUE(log.contains("InventoryManager"));
}

TEST_F(MoneyUITest, ChangesDuringAPulseUpdateTextOnlyAndTheIconEndsAtUnitScale) {
  addWallet(0.f);
  icon->transform().setLocalScale({0.8f, 0.8f, 0.8f});
  MoneyUI* counter = makeCounter();

  raise(Events::MONEY_CHANGED, 100);
  EXPECT_TRUE(counter->isPulsing());
  seconds(0.25f);
  EXPECT_NEAR(icon->transform().localScale().x, 0.8f * 1.3f, 0.02f) << "the peak of the first half";
  raise(Events::MONEY_CHANGED, 1200);
  EXPECT_EQ(text->text(), "1.2K");
  // At 0.4 s the first pulse is on its way down. Had the second change restarted it, the icon
  // would have been growing again.
  seconds(0.15f);
  EXPECT_LT(icon->transform().localScale().x, 0.8f * 1.3f) << "still the first pulse, coming back";

  seconds(0.2f);
  EXPECT_FALSE(counter->isPulsing());
  EXPECT_EQ(icon->transform().localScale(), engine::Vector3::one());

  raise(Events::MONEY_CHANGED, 5);
  EXPECT_TRUE(counter->isPulsing()) << "a change after the pulse starts a new one";
}

// An event that arrives while the counter is disabled is lost: the text stays at 0, and the same
// amount has to be raised again after enabling.
TEST_F(MoneyUITest, DisabledCounterIgnoresChangesAndDestroyStopsThePulse) {
  addWallet(0.f);
  MoneyUI* counter = makeCounter();
  counter->setEnabled(false);
  raise(Events::MONEY_CHANGED, 4000);
  EXPECT_EQ(text->text(), "0");
  counter->setEnabled(true);
  raise(Events::MONEY_CHANGED, 4000);
  EXPECT_TRUE(counter->isPulsing());
  engine::Vector3 scale = icon->transform().localScale();
  runtime.destroyImmediate(&counter->gameObject());
  seconds(0.6f);
  EXPECT_EQ(icon->transform().localScale(), scale);
}

// With the pivot at x 0 the position marks the left edge, so the centre is 10 plus half of 200,
// which is 110. The height stays at 20.
TEST_F(MoneyUITest, TargetIsTheIconsHorizontalCentre) {
  addWallet(0.f);
  auto* rect = dynamic_cast<engine::RectTransform*>(&icon->transform());
  rect->setSizeDelta({200.f, 50.f});
  rect->setPivot({0.f, 0.5f});
  rect->setPosition({10.f, 20.f, 0.f});
  MoneyUI* counter = makeCounter();
  EXPECT_EQ(counter->target(), (engine::Vector3{110.f, 20.f, 0.f}));
  EXPECT_EQ(counter->moneyIcon(), icon);
}

}  // namespace
