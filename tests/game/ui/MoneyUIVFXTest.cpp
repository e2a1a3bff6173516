/*
 * Tests the flying money label: it starts at a given point, moves to a target, then destroys
 * itself and calls back. The second test destroys it in flight, where the callback must stay
 * silent.
 */
#include "game/ui/MoneyUIVFX.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/game/ui/HudFixture.h"
#include "engine/serial/FieldAccess.h"

namespace {

class MoneyUIVFXTest : public test::HudFixture {
 protected:
  VornCore::MoneyUIVFX* makeEffect() {
    engine::GameObject* object = makeUi("FlyingMoney");
    text = makeUi("Amount", &object->transform())->addComponent<engine::Text>();
    auto effect = object->addComponent<VornCore::MoneyUIVFX>();
    engine::setField(*effect, "_amountText", refTo(*text));
    // Linear easing and a fixed 0.5 s make the position at any moment simple to work out.
    engine::setField(*effect, "_animationType", int(engine::Ease::Linear));
    engine::setField(*effect, "_duration", 0.5f);
    return effect;
  }
  engine::Text* text = nullptr;
};

TEST_F(MoneyUIVFXTest, FliesToTheTargetThenGoesAwayAndReports) {
  auto* effect = makeEffect();
  // This reference turns empty once the effect is destroyed, whereas the raw pointer must not be
  // used after that.
  engine::Ref<VornCore::MoneyUIVFX> alive(effect);
  int completed = 0;
  effect->initialize({10.f, 20.f}, 25, {110.f, 220.f, 0.f}, [&] { ++completed; });
  EXPECT_EQ(text->text(), "+25");
  EXPECT_EQ(effect->transform().position(), (engine::Vector3{10.f, 20.f, 0.f}));
  seconds(0.25f);
  // Half the time is half the way: from 10 to 110 that is 60, with a tolerance of 1 for frame
  // steps.
  EXPECT_NEAR(effect->transform().position().x, 60.f, 1.f);
  seconds(0.3f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(alive);
}

TEST_F(MoneyUIVFXTest, DestroyedEarlyNeverReports) {
  auto* effect = makeEffect();
  int completed = 0;
  effect->initialize({}, 1, {100.f, 0.f, 0.f}, [&] { ++completed; });
  runtime.destroy(&effect->gameObject());
  // Twice the flight time, so a callback that was still pending would have come by now.
  seconds(1.f);
  EXPECT_EQ(completed, 0);
}

}  // namespace
