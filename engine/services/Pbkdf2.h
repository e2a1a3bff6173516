#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/services/Bytes.h"
#include "engine/services/Result.h"

namespace engine {

// PBKDF2 (RFC 2898) with HMAC-SHA1: `length` bytes derived from the password and salt.
// Refuses an iteration count below 1 and a length of 0.
Result<Bytes> pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                             std::span<const std::uint8_t> salt, int iterations,
                             std::size_t length);

}  // namespace engine
