#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ContentFileFuzz.h"

DIGFALL_FUZZ_QUIET_LOG

// A data asset ("data/...json") of any class the game registers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ContentFile file("data/Fuzz.json", data, size);
  return 0;
}
