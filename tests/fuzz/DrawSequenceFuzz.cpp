#include <cstddef>
#include <cstdint>

#include "tests/engine/render/DrawSequence.h"
#include "tests/fuzz/FuzzSupport.h"

DIGFALL_FUZZ_QUIET_LOG

// Any sequence of draws gives the same bytes drawn partly into the headless frame directly as
// drawn by SDL alone, and reads nothing outside its pictures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::ByteStream in({data, size});
  const test::DrawSequence sequence = test::makeSequence(in);
  fuzz::check(test::drawnFrame(sequence, true) == test::drawnFrame(sequence, false));
  return 0;
}
