/*
 * Fills a fresh buffer from OpenSSL's generator and reports failure through Result.
 */
#include "engine/services/SecureRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>
#include <string>

namespace engine {

Result<Bytes> secureRandomBytes(std::size_t count) {
  // RAND_bytes takes an int length, so a larger count would not survive the cast below.
  if (count > static_cast<std::size_t>(INT_MAX)) {
    return Failure{"[SecureRandom] " + std::to_string(count) + " bytes asked, too many"};
  }
  Bytes bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    ERR_clear_error();
    return Failure{"[SecureRandom] the cryptographic random generator failed"};
  }
  return bytes;
}

}  // namespace engine
