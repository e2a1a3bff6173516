#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raw bytes: keys, ciphertext, decoded Base64, serialised streams.
using Bytes = std::vector<std::uint8_t>;

// The bytes of a text (UTF-8 in this code base), viewed without copying.
inline std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The bytes as a text, copied.
inline std::string asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine
