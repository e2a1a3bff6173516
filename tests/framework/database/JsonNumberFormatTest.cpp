/*
 * Compares the float and double formatters with tables of exact texts, covering the ".0" on whole
 * numbers, negative zero, the change to exponents and non-finite values.
 */
#include "framework/database/JsonNumberFormat.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using Vorn::DB::formatJsonDouble;
using Vorn::DB::formatJsonFloat;

TEST(JsonNumberFormatTest, FloatsAsTheSaveFileWritesThem) {
  struct Row {
    float value;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Digits stop once they identify the float: 123456789 is stored as 123456792 and written as
  // 123456790.0. Exponents are used at 1E+09 and at 1E-05, while 0.0001 stays plain. Non-finite
  // values are quoted because JSON has no numbers for them.
  const Row rows[] = {
      {0.f, "0.0"},          {-0.f, "-0.0"},         {100.f, "100.0"},      {10.7f, "10.7"},
      {0.33f, "0.33"},       {123.45f, "123.45"},    {-2.5f, "-2.5"},       {0.1f, "0.1"},
      {0.0001f, "0.0001"},   {0.00001f, "1E-05"},    {1.5e-7f, "1.5E-07"},  {123456789.f, "123456790.0"},
      {1e9f, "1E+09"},       {3.4028235e38f, "3.4028235E+38"},            {16777216.f, "16777216.0"},
      {1e20f, "1E+20"},      {inf, "\"Infinity\""},  {-inf, "\"-Infinity\""},
      {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
  };
  for (const Row& row : rows) EXPECT_EQ(formatJsonFloat(row.value), row.text) << row.text;
}

TEST(JsonNumberFormatTest, DoublesSwitchToExponentsLater) {
  struct Row {
    double value;
    const char* text;
  };
  // Here 1e9 is still plain and 1e15 is not. The widened 0.1f shows extra digits, so a float must
  // not be sent through the double formatter.
  const Row rows[] = {
      {1e9, "1000000000.0"},      {1e15, "1E+15"},  {123456789012345.0, "123456789012345.0"},
      {0.1, "0.1"},               {1.0 / 3.0, "0.3333333333333333"},  {2e-5, "2E-05"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
  };
  for (const Row& row : rows) EXPECT_EQ(formatJsonDouble(row.value), row.text) << row.text;
}

}  // namespace
