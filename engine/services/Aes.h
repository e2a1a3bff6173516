#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/services/Bytes.h"
#include "engine/services/Result.h"

namespace engine {

// AES-128 in CBC mode with PKCS#7 padding, the one cipher the save file and the string cipher
// use. Keys and initialisation vectors are 16 bytes; other sizes are refused.
inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kAes128KeySize = 16;

// The padded ciphertext: always 1 to 16 bytes longer than the plaintext, a whole number of blocks.
Result<Bytes> aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plaintext);

// Fails, without throwing, on a ciphertext that is empty or not whole blocks, and on a padding
// error: the usual sign of a wrong key or damaged data.
Result<Bytes> aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> ciphertext);

}  // namespace engine
