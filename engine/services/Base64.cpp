#include "engine/services/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace engine {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  // EVP_EncodeBlock takes an int length; whole groups of 3 bytes per call keep the text seamless.
  constexpr std::size_t kChunk = 3 * (std::size_t{1} << 26);
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  while (!bytes.empty()) {
    const std::span<const std::uint8_t> chunk = bytes.first(std::min(kChunk, bytes.size()));
    const std::size_t start = text.size();
    text.resize(start + (chunk.size() + 2) / 3 * 4 + 1);  // room for OpenSSL's terminating NUL
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                                        chunk.data(), static_cast<int>(chunk.size()));
    text.resize(start + static_cast<std::size_t>(written));
    bytes = bytes.subspan(chunk.size());
  }
  return text;
}

Result<Bytes> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return Failure{"[Base64] length " + std::to_string(text.size()) + " is not a multiple of 4"};
  }
  if (text.size() > static_cast<std::size_t>(INT_MAX)) {
    return Failure{"[Base64] text too long"};
  }
  if (text.empty()) return Bytes{};

  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::string_view digits = text.substr(0, text.size() - padding);
  if (const std::size_t bad = digits.find_first_not_of(kAlphabet); bad != std::string_view::npos) {
    return Failure{"[Base64] invalid character at position " + std::to_string(bad)};
  }
  // The bits of the last digit that fall past the final byte must be zero (2 or 4 of them).
  const std::size_t lastValue = kAlphabet.find(digits.back());
  const std::size_t leftoverMask = padding == 2 ? 0x0F : padding == 1 ? 0x03 : 0;
  if ((lastValue & leftoverMask) != 0) {
    return Failure{"[Base64] non-zero bits after the last byte"};
  }

  // EVP_DecodeBlock yields whole groups of 3, counting padding as zero bytes.
  Bytes bytes(text.size() / 4 * 3);
  const int written =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (written != static_cast<int>(bytes.size())) {
    return Failure{"[Base64] invalid text"};
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
