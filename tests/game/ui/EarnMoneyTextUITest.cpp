/*
 * Checks that an earned-money label shows its text, rises, shrinks and finally destroys its own
 * object.
 */
#include "game/ui/EarnMoneyTextUI.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/HudFixture.h"

namespace {

class EarnMoneyTextUITest : public test::HudFixture {};

TEST_F(EarnMoneyTextUITest, RisesByAShareOfTheScreenThenShrinksAndGoesAway) {
  engine::GameObject* object = makeUi("EarnText");
  auto text = object->addComponent<engine::Text>();
  auto label = object->addComponent<VornCore::EarnMoneyTextUI>();
  label->setText(text);
  // Does not keep the object alive: it turns false once the label has destroyed it.
  engine::Ref<engine::GameObject> alive(object);
  label->initialize("+$50");
  EXPECT_EQ(text->text(), "+$50");
  // The rise is complete but shrinking has not begun; on a screen 1000 high the label would be at
  // y 50.
  seconds(0.75f);
  EXPECT_NEAR(object->transform().position().y, 0.05f * static_cast<float>(engine::Screen::height()), 0.5f);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.f);
  seconds(0.2f);
  EXPECT_LT(object->transform().localScale().x, 1.f);
  seconds(0.2f);
  EXPECT_FALSE(alive);
}

}  // namespace
