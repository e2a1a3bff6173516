#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/services/DataFolder.h"
#include "engine/services/Settings.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"

DIGFALL_FUZZ_QUIET_LOG

// A settings.json as a player may have edited it. A file that reads as settings takes a new
// setting and gives back both the new one and what it held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::TempFolder temp;
  static const engine::DataFolder folder(temp.path());
  std::filesystem::remove_all(temp.path());
  temp.write(std::string(engine::Settings::kFileName), fuzz::text(data, size));

  engine::Settings settings(folder);
  auto key = settings.get(engine::Settings::kSaveKey.key, {});
  if (settings.set("fuzzSetting", "value")) {
    engine::Settings again(folder);
    fuzz::check(again.get("fuzzSetting", {}) == "value");
    fuzz::check(again.get(engine::Settings::kSaveKey.key, {}) == key);
  }
  return 0;
}
