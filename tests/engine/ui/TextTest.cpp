/*
 * Checks text measuring, wrapping, best fit and drawing against the font library itself. Expected
 * widths come from fonts.measure and fonts.lineSkip instead of fixed pixel counts, so they follow
 * the installed font. Layout is tested directly through layoutText and again through a Text
 * component on the fixture's canvas, whose drawing a RecordingPainter captures. The last test
 * builds its own library with a bad path and needs no font.
 */
#include "engine/ui/Text.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextGenerator.h"
#include "RecordingPainter.h"
#include "UiFixture.h"

namespace {

using engine::FontLibrary;
using engine::TextGenerationSettings;

class TextTest : public test::UiFixture {
 protected:
  // Skipping here also skips the test body, so a machine without the font reports skips, not
  // failures.
  void SetUp() override {
    if (!std::filesystem::exists(std::string(FontLibrary::kDefaultFontPath))) GTEST_SKIP() << "DejaVu font missing";
  }
  FontLibrary& fonts = FontLibrary::current();

  // The generous default height leaves the width as the limit that matters in the wrapping tests.
  TextGenerationSettings settings(float width, float height = 1000.f) {
    TextGenerationSettings s;
    s.fontSize = 20;
    s.extents = {width, height};
    return s;
  }
  engine::Text* addLabel(engine::Vector2 size, std::string text) {
    auto* rt = addRect("Label", &canvasObject->transform(), size);
    auto label = rt->gameObject().addComponent<engine::Text>();
    label->fontSize = 20;
    label->setText(std::move(text));
    return label;
  }
};

TEST_F(TextTest, MeasuresWordsAndWrapsAtTheWidth) {
  float hello = float(fonts.measure("hello", 20, false));
  float space = float(fonts.measure(" ", 20, false));
  EXPECT_GT(hello, 30.f);
  EXPECT_LT(hello, 80.f);
  EXPECT_GT(float(fonts.measure("hello", 20, true)), hello);  // the bold face is wider

  auto one = engine::layoutText("hello hello", settings(1000.f), fonts);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_NEAR(one.width, 2 * hello + space, 1.f);
  EXPECT_EQ(one.lineHeight, float(fonts.lineSkip(20)));

  // One and a half words of room holds the first "hello" but not both, which forces a break at the
  // space.
  auto two = engine::layoutText("hello hello", settings(hello * 1.5f), fonts);
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_NEAR(two.width, hello, 0.5f);  // the space at the break is dropped
  EXPECT_EQ(two.height, 2 * two.lineHeight);

  auto breaks = engine::layoutText("a\nbb\n", settings(1000.f), fonts);
  // The final newline opens a third, empty line.
  EXPECT_EQ(breaks.lines.size(), 3u);
}

TEST_F(TextTest, RichTagsDoNotCountForTheWidth) {
  float plain = engine::layoutText("hello", settings(1000.f), fonts).width;
  float tagged = engine::layoutText("<color=#FF0000>hello</color>", settings(1000.f), fonts).width;
  EXPECT_EQ(plain, tagged);
  // With rich text off the tags are laid out as ordinary characters, so the same string becomes
  // wider.
  auto raw = settings(1000.f);
  raw.richText = false;
  EXPECT_GT(engine::layoutText("<color=#FF0000>hello</color>", raw, fonts).width, plain);
}

TEST_F(TextTest, PreferredSizesAndBestFit) {
  auto* label = addLabel({100, 100}, "hello hello hello");
  float line = float(fonts.lineSkip(20));
  // The preferred width is that of the unwrapped text, hence the comparison with a layout a
  // million units wide.
  EXPECT_NEAR(label->preferredWidth(), engine::layoutText("hello hello hello", settings(1e6f), fonts).width, 0.01f);
  // More than one and a half line heights means at least two lines.
  EXPECT_GT(label->preferredHeight(), line * 1.5f);  // wrapped in 100 units

  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 8;
  label->resizeTextMaxSize = 60;
  int size = label->fontSizeUsed();
  EXPECT_GE(size, 8);
  EXPECT_LT(size, 60);
  EXPECT_TRUE(engine::layoutText(label->text(), label->generationSettings({100, 100}), fonts).fits || size == 8);
  auto s = label->generationSettings({100, 100});
  // Pins down that best fit picks the largest size that works: the chosen size fits and one point
  // more does not. As size is below 60, size + 1 is still within the permitted range, so the
  // maximum is not what stopped it.
  s.fontSize = size;
  EXPECT_TRUE(engine::layoutText(label->text(), s, fonts).fits);
  s.fontSize = size + 1;
  EXPECT_FALSE(engine::layoutText(label->text(), s, fonts).fits);
}

TEST_F(TextTest, DrawsOneBitmapAlignedInTheRectangle) {
  // The bold tag splits the text into two runs, yet the painter must receive one bitmap for both.
  auto* label = addLabel({400, 100}, "hi <b>there</b>");
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = {1, 0, 0, 1};
  test::RecordingPainter painter;
  label->paint(painter);
  ASSERT_EQ(painter.calls.size(), 1u);
  const auto& call = painter.calls[0];
  EXPECT_TRUE(call.bitmap);
  EXPECT_EQ(call.color, (engine::Color{1, 0, 0, 1}));
  float width = call.vertices[2].position.x - call.vertices[0].position.x;
  float mid = (call.vertices[2].position.x + call.vertices[0].position.x) * 0.5f;
  // The label sits at the canvas centre, (540, 960), so a centred bitmap has its middle there
  // within a pixel of rounding.
  EXPECT_NEAR(mid, 540.f, 1.f);
  EXPECT_NEAR((call.vertices[1].position.y + call.vertices[0].position.y) * 0.5f, 960.f, 1.f);
  // The quad is as wide as the bitmap has pixels, so the text is drawn unscaled.
  EXPECT_NEAR(width, float(call.bitmapWidth), 0.01f);
  EXPECT_GT(call.opaquePixels, 0);
}

TEST(FontLibraryTest, MissingFontLogsOnceAndMeasuresNothing) {
  // Starts before the library is built, so an error logged by the constructor is caught too.
  engine::Log::Capture capture;
  FontLibrary missing("/nonexistent/NoSuchFont.ttf");
  EXPECT_FALSE(missing.available());
  EXPECT_EQ(missing.measure("hello", 20, false), 0);
  EXPECT_EQ(missing.lineSkip(12), 0);
  EXPECT_TRUE(engine::layoutText("hello", TextGenerationSettings{}, missing).lines.empty());
  int errors = 0;
  // Adds 1 for a line that mentions the font; the total must stay 1 although several calls below
  // the constructor need the missing font.
  for (const auto& line : capture.lines()) errors += line.text.find("NoSuchFont") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

}  // namespace
