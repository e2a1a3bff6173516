#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/Log.h"

// Shared by the fuzz targets: each is a libFuzzer program whose input is the outside bytes one
// parser reads. Anything a sanitizer reports, an uncaught exception or a broken invariant (a
// trap) is a finding; a refused input is the ordinary outcome.
namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Refused inputs log a line each; at thousands of runs a second that would be all the target does.
inline void quietLog() { engine::Log::setLevel(engine::LogLevel::None); }

// A broken invariant: stops the run so libFuzzer keeps the input.
inline void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace fuzz

#define DIGFALL_FUZZ_QUIET_LOG                        \
  extern "C" int LLVMFuzzerInitialize(int*, char***) { \
    fuzz::quietLog();                                 \
    return 0;                                         \
  }
