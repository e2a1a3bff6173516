#include "framework/helpers/NumberParser.h"

#include <cmath>
#include <cstdio>

#include "engine/services/Log.h"

namespace Vorn {

const std::array<std::string_view, 32> NumberParser::suffixes{
    "",   "K",  "M",  "B",  "T",  "Q",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ",
    "KK", "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

namespace {

// The number's shortest round-trip text, as the platform's default decimal form.
std::string defaultText(double num) {
  char text[32];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof(text), "%.*g", precision, num);
    if (std::strtod(text, nullptr) == num) break;
  }
  return text;
}

}  // namespace

std::string NumberParser::parseNumber(double num) {
  int e = int(std::log10(num));
  if (e < 3) return defaultText(num);
  // Scientific with three decimals, dots removed, first three characters: the leading digits.
  char scientific[32];
  std::snprintf(scientific, sizeof(scientific), "%.3E", num);
  if (e / 3 >= int(suffixes.size())) return "ERR";
  char lead[3];
  std::size_t n = 0;
  for (const char* c = scientific; *c && n < 3; ++c)
    if (*c != '.') lead[n++] = *c;
  // The comma goes after the first (e mod 3 = 0) or second (e mod 3 = 1) digit.
  std::size_t comma = e % 3 == 0 ? 1 : e % 3 == 1 ? 2 : 3;
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    if (i == comma) text += ',';
    text += lead[i];
  }
  text += suffixes[std::size_t(e / 3)];
  return text;
}

void NumberParser::testParse() {
  double v = 8.0;
  for (int power = 1; power <= 100; ++power, v *= 8.0)
    engine::Log::info("Parsing : " + defaultText(v) + " - " + parseNumber(v));
}

}  // namespace Vorn
