#pragma once

#include <cstddef>

#include "engine/services/Bytes.h"
#include "engine/services/Result.h"

namespace engine {

// `count` bytes from OpenSSL's cryptographic generator: for salts, IVs and generated keys.
// Fails only when the generator cannot be seeded; never falls back to a weaker source.
Result<Bytes> secureRandomBytes(std::size_t count);

}  // namespace engine
