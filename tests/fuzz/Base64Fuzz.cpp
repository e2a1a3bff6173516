#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/services/Base64.h"
#include "tests/fuzz/FuzzSupport.h"

DIGFALL_FUZZ_QUIET_LOG

// The decoder is strict: whatever it accepts is exactly what the encoder writes for those bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto decoded = engine::base64Decode(fuzz::text(data, size));
  if (decoded) fuzz::check(engine::base64Encode(decoded.value()) == fuzz::text(data, size));

  auto back = engine::base64Decode(engine::base64Encode(std::span(data, size)));
  fuzz::check(back.ok() && back.value().size() == size &&
              std::equal(back.value().begin(), back.value().end(), data));
  return 0;
}
