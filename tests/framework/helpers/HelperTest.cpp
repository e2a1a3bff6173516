/*
 * Pins the number, colour, time, layer and geometry helpers to known inputs and exact results. The
 * tests need no fixture; most walk a table and add the input to the failure message, so a broken
 * row can be found at once. Many rows sit on rounding or range edges, where a small change in the
 * arithmetic would show first.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/app/DebugTimer.h"
#include "framework/helpers/Helper.h"
#include "framework/extensions/MathExtension.h"
#include "framework/helpers/NumberParser.h"
#include "framework/extensions/RandomExtensions.h"
#include "framework/extensions/VornExtensions.h"

using Vorn::Utility::Helper;

namespace {

TEST(HelperTest, AbbreviateNumberRoundsItsOneDecimalHalfAwayFromZero) {
  struct Case {
    float number;
    bool currency;
    const char* text;
  };
  // A whole quotient has no decimal, so 1000 gives 1K. 1250 gives 1.25 and goes up to 1.3K, and
  // the minus sign follows the currency sign. B is the last suffix in use, so larger values grow
  // in front of it and gain a thousands comma: 1,234.6B.
  for (const Case& c : {Case{999, false, "999"}, Case{1000, false, "1K"}, Case{1234, false, "1.2K"},
                        Case{1250, false, "1.3K"}, Case{2500000, false, "2.5M"}, Case{-1500, true, "$-1.5K"},
                        Case{12.25f, false, "12.3"}, Case{1e12f, false, "1000B"}, Case{1.2345679e12f, false, "1,234.6B"},
                        Case{999.94f, false, "999.9"}, Case{0, true, "$0"}, Case{250, false, "250"}}) {
    EXPECT_EQ(Helper::AbbreviateNumber(c.number, c.currency), c.text) << c.number;
  }
}

// The quotient rounds as the decimal number it reads as: 1.15 is stored just below 1.15 but shows 1.2.
TEST(HelperTest, AbbreviateNumberRoundsTheDecimalQuotientNotItsBinaryForm) {
  struct Case {
    float number;
    const char* text;
  };
  // A quotient that only rounds to a whole number keeps its zero: 1950 is 1.95 and shows 2.0K,
  // while 1000 in the table above shows 1K.
  for (const Case& c : {Case{1150, "1.2K"}, Case{1350, "1.4K"}, Case{1450, "1.5K"}, Case{1650, "1.7K"},
                        Case{1950, "2.0K"}, Case{2050, "2.1K"}, Case{3150000, "3.2M"}, Case{-1150, "-1.2K"},
                        Case{1040, "1.0K"}, Case{0.35f, "0.4"}, Case{0.04f, "0.0"}, Case{12345678, "12.4M"}}) {
    EXPECT_EQ(Helper::AbbreviateNumber(c.number, false), c.text) << c.number;
  }
}

TEST(HelperTest, HexColoursNeedAHashAndSixDigits) {
  engine::Color orange = Helper::hexToColor("#FF8000");
  EXPECT_FLOAT_EQ(orange.r, 1.f);
  // Hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(orange.g, 0.502f, 0.001f);
  EXPECT_EQ(Helper::hexToColor("FF8000"), engine::Color::black());
  // Digits after the sixth are ignored, so an alpha pair changes nothing.
  EXPECT_EQ(Helper::hexToColor("#FF8000AA"), Helper::hexToColor("#FF8000"));
  // 5 needs a leading zero to fill its two digits, and alpha is left out of the text.
  EXPECT_EQ(Helper::colorToHex({5.f / 255.f, 0.f, 1.f, 0.5f}), "#0500FF");
}

TEST(HelperTest, ElapsedTimeShowsHoursToMillisecondsWithoutDays) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 3725.5 seconds are 3600 + 120 + 5 and a half: 1 hour, 2 minutes, 5 seconds, 500 milliseconds.
  // A day and 61 seconds loses the day.
  for (const Case& c : {Case{3725.5, "01:02:05:500"}, Case{65.25, "00:01:05:250"}, Case{0, "00:00:00:000"},
                        Case{86400 + 61, "00:01:01:000"}}) {
    EXPECT_EQ(DebugTimer::format(c.seconds), c.text) << c.seconds;
  }
}

TEST(HelperTest, NumberParserKeepsThreeDigitsAndASuffix) {
  struct Case {
    double number;
    const char* text;
  };
  // The comma is the decimal mark, and extra digits are cut, not rounded: 8 to the power 100 is
  // about 2.037e90 and shows 2,03YY.
  for (const Case& c : {Case{999, "999"}, Case{1000, "1,00K"}, Case{12345, "12,3K"}, Case{123456, "123K"},
                        Case{1234567, "1,23M"}, Case{std::pow(8.0, 100), "2,03YY"}, Case{1e96, "ERR"}}) {
    EXPECT_EQ(Vorn::NumberParser::parseNumber(c.number), c.text) << c.number;
  }
}

TEST(VornExtensionsTest, LayersAndTexts) {
  using Vorn::VornExtensions;
  EXPECT_EQ(VornExtensions::ToLayer(1 << 14), 14);
  // The base 2 logarithm of 24 is about 4.58, so 5 is that value rounded and not a layer in the
  // mask.
  EXPECT_EQ(VornExtensions::ToLayer(24), 5) << "layers 3 and 4 together";
  // Zero and negative masks have no logarithm; callers must expect INT_MIN and not use it as an
  // index.
  EXPECT_EQ(VornExtensions::ToLayer(0), INT_MIN);
  EXPECT_EQ(VornExtensions::ToLayer(-8), INT_MIN);
  // 33 wraps around 32 to 1, and 1 << 1 is 2.
  EXPECT_EQ(VornExtensions::ToLayerMask(33), 2);
  EXPECT_EQ(VornExtensions::lastComponent("a.b.c"), "c");
  EXPECT_EQ(VornExtensions::lastComponent("abc"), "abc");
  EXPECT_EQ(VornExtensions::lastComponent("abc."), "");
  EXPECT_EQ(VornExtensions::RandomColor(7), VornExtensions::RandomColor(7));
}

TEST(VornExtensionsTest, NearestPointsAndRanges) {
  engine::Vector3 p{1, 1, 1};
  // Both ends are the same point, so the line has no direction to divide by; that point is the
  // answer.
  EXPECT_EQ(Vorn::MathExtension::projectPointLine({5, 5, 5}, p, p), p);
  // The foot of the perpendicular is (5, 0, 0), past the end, so the result stops at (2, 0, 0).
  EXPECT_EQ(Vorn::MathExtension::projectPointLine({5, 3, 0}, {0, 0, 0}, {2, 0, 0}), (engine::Vector3{2, 0, 0}));
  EXPECT_EQ(Vorn::MathExtension::closestPointOnLine({1, 7, 0}, {0, 2, 0}, {4, 4, 0}), (engine::Vector3{1, 3, 0}));
  // The draws are random, so many are taken. The bounds 1.9 and 3.9 count as 1 and 3, both
  // included.
  for (int i = 0; i < 200; ++i) {
    int v = Vorn::RandomExtensions::randomBetweenXYInt({1.9f, 3.9f});
    EXPECT_TRUE(v >= 1 && v <= 3) << v;
  }
}

}  // namespace
