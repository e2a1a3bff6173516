#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Vorn {

// Long numbers in three significant digits and a suffix: "1,23M", "2,03YY".
class NumberParser {
 public:
  NumberParser() = delete;

  static const std::array<std::string_view, 32> suffixes;

  // For positive numbers; 10^96 and above give "ERR".
  static std::string parseNumber(double num);
  // Logs the text of 8, 64, 512, ... up to 8^100.
  static void testParse();
};

}  // namespace Vorn
