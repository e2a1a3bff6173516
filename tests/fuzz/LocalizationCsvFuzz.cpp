#include <cstddef>
#include <cstdint>

#include "framework/localization/LocalizationData.h"
#include "tests/fuzz/FuzzSupport.h"

DIGFALL_FUZZ_QUIET_LOG

// A language file as shipped or edited by a translator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Vorn::LocalizationData::Dictionary rows = Vorn::LocalizationData::loadCSV(fuzz::text(data, size));
  std::size_t total = 0;
  for (const auto& [id, value] : rows) total += id.size() + value.size();
  fuzz::check(total <= size);
  return 0;
}
