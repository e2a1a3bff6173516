#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/Bytes.h"
#include "engine/services/Result.h"

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding), on one line: no line breaks, no newline.
std::string base64Encode(std::span<const std::uint8_t> bytes);

// The strict inverse of base64Encode: the text must be exactly what it would write. Refused:
// a length that is not a multiple of 4, any character outside the alphabet (whitespace and line
// breaks included, as well as the URL-safe "-" and "_"), "=" anywhere but the last one or two
// places, and non-zero bits left over in the last character. The empty text decodes to nothing.
Result<Bytes> base64Decode(std::string_view text);

}  // namespace engine
