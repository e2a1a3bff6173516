/*
 * Builds bytes from pairs of hex digits in either case, throwing std::invalid_argument on a stray
 * character or an unpaired last digit.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Bytes from hex digits, so test vectors read as published; spaces are skipped.
inline std::vector<std::uint8_t> fromHex(std::string_view hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("fromHex: not a hex digit");
  };
  std::vector<std::uint8_t> bytes;
  // The first digit of an unfinished pair, or -1 between pairs: "4f" stores 4, then pushes 4 * 16
  // + 15 = 79.
  int high = -1;
  for (char c : hex) {
    if (c == ' ') continue;
    if (high < 0) {
      high = digit(c);
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit(c)));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("fromHex: odd number of digits");
  return bytes;
}

}  // namespace test
