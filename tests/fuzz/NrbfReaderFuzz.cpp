#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/services/NrbfReader.h"
#include "tests/fuzz/FuzzSupport.h"

DIGFALL_FUZZ_QUIET_LOG

// A legacy save stream; a string it reads comes back unchanged through the writer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = engine::readNrbfString(std::span(data, size));
  if (read) {
    auto again = engine::readNrbfString(engine::writeNrbfString(read.value()));
    fuzz::check(again.ok() && again.value() == read.value());
  }
  return 0;
}
