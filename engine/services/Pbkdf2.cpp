/*
 * Checks the arguments, then lets OpenSSL derive the key straight into a buffer of the requested
 * size, returning every refusal as a Failure.
 */
#include "engine/services/Pbkdf2.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <string>

namespace engine {

Result<Bytes> pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                             std::span<const std::uint8_t> salt, int iterations,
                             std::size_t length) {
  // OpenSSL takes these lengths as int, so anything larger would be mangled by the casts below.
  constexpr auto kLimit = static_cast<std::size_t>(INT_MAX);
  if (iterations < 1) {
    return Failure{"[Pbkdf2] the iteration count must be at least 1, got " +
                   std::to_string(iterations)};
  }
  if (length == 0 || length > kLimit) {
    return Failure{"[Pbkdf2] unsupported output length " + std::to_string(length)};
  }
  if (password.size() > kLimit || salt.size() > kLimit) {
    return Failure{"[Pbkdf2] password or salt too long"};
  }
  // OpenSSL wants a pointer even for an empty password or salt.
  static constexpr std::uint8_t kEmpty[1] = {0};
  // Must have its full size beforehand, as OpenSSL writes length bytes through the raw pointer.
  Bytes key(length);
  if (PKCS5_PBKDF2_HMAC(
          reinterpret_cast<const char*>(password.empty() ? kEmpty : password.data()),
          static_cast<int>(password.size()), salt.empty() ? kEmpty : salt.data(),
          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
          key.data()) != 1) {
    // Empties this thread's OpenSSL error queue, so a later call does not report this failure as
    // its own.
    ERR_clear_error();
    return Failure{"[Pbkdf2] OpenSSL failed"};
  }
  return key;
}

}  // namespace engine
