/*
 * Checks that a flag and a text label are placed side by side according to the width of the drawn
 * text, for a short and a longer string.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/ui/DynamicText.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class DynamicTextTest : public test::UiFixture {
 protected:
  DynamicTextTest() {
    flag = addRect("Flag", &canvasObject->transform(), {40, 40});
    label = addRect("Label", &canvasObject->transform(), {600, 80})->gameObject().addComponent<engine::Text>();
    label->fontSize = 40;
    dynamic = canvasObject->addComponent<DynamicText>();
    dynamic->textBox = label;
    dynamic->flag = flag;
  }
  engine::RectTransform* flag = nullptr;
  engine::Text* label = nullptr;
  DynamicText* dynamic = nullptr;
};

TEST_F(DynamicTextTest, FlagSitsLeftOfTheTextByItsDrawnWidthAndBothArePushedApart) {
  // 5 % of 1080, halved: 27 units to each side.
  const float push = 0.05f * 1080 * 0.5f;
  float previous = 0.f;
  for (const char* text : {"Hi", "Hello there"}) {
    label->setText(text);
    dynamic->update();
    float w = dynamic->calculateSize();
    EXPECT_GT(w, previous) << text;
    // 20 is half the flag's width of 40. A text 100 wide would put the flag at 20 - 50 - 27 = -57
    // and the label at 47.
    EXPECT_NEAR(flag->anchoredPosition().x, 20 - w * 0.5f - push, 1e-3f) << text;
    EXPECT_NEAR(label->rectTransform()->anchoredPosition().x, 20 + push, 1e-3f) << text;
    EXPECT_FLOAT_EQ(flag->anchoredPosition().y, 0) << text;
    previous = w;
  }
}

}  // namespace
