#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/VornAPIResponseDTO.h"
#include "tests/fuzz/FuzzSupport.h"

DIGFALL_FUZZ_QUIET_LOG

namespace {

// An answer either parses or says why not.
template <class T>
void parseAs(std::string_view text) {
  std::string problem;
  auto answer = VornAPIResponseDTO<T>::parse(text, problem);
  fuzz::check(answer.has_value() || !problem.empty());
}

}  // namespace

// A backend answer, read as each payload type the game or a caller may ask for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::text(data, size);
  parseAs<std::string>(text);
  parseAs<int>(text);
  parseAs<float>(text);
  parseAs<std::vector<int>>(text);
  return 0;
}
