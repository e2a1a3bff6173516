/*
 * Lays out numbers as JSON text from the shortest round-trip digits that std::to_chars supplies.
 * Both public functions share one template and differ only in type and in the limit for plain
 * whole numbers, 9 or 15 digits.
 */
#include "framework/database/JsonNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Vorn::DB {
namespace {

// generalPrecision: the digit count below which whole numbers stay in plain notation.
template <class T>
std::string format(T value, int generalPrecision) {
  if (std::isnan(value)) return "\"NaN\"";
  if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";

  std::string out = std::signbit(value) ? "-" : "";
  value = std::fabs(value);
  // The sign is taken from signbit, so negative zero comes out as "-0.0".
  if (value == 0) return out + "0.0";

  // Shortest round-trip digits from the scientific form "d.ddde+XX".
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view sci(buffer, std::size_t(end - buffer));
  std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

  int scale = exponent + 1;  // digits before the decimal point
  int count = int(digits.size());
  // For floats 1e8 has scale 9 and stays "100000000.0", while 1e9 has scale 10 and becomes
  // "1E+09". At the small end 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and
  // becomes "1E-05".
  if (scale > std::max(count, generalPrecision) || scale < -3) {
    out += digits[0];
    if (count > 1) out.append(".").append(digits, 1);
    int shown = scale - 1;
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", shown < 0 ? '-' : '+', std::abs(shown));
    return out.append(exponentText);
  }
  if (scale <= 0) return out.append("0.").append(std::size_t(-scale), '0').append(digits);
  if (scale >= count) return out.append(digits).append(std::size_t(scale - count), '0').append(".0");
  // 12.5 has digits "125" and scale 2, giving "12", the point and "5".
  return out.append(digits, 0, std::size_t(scale)).append(".").append(digits, std::size_t(scale));
}

}  // namespace

std::string formatJsonFloat(float value) { return format(value, 9); }
std::string formatJsonDouble(double value) { return format(value, 15); }

}  // namespace Vorn::DB
