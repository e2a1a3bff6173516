#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/services/DataFolder.h"
#include "engine/services/Preferences.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"

DIGFALL_FUZZ_QUIET_LOG

// A prefs.json as found in the data folder. Whatever it held, the store takes a new value,
// saves, and reads it back after a reload, with the values it had before.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::TempFolder temp;
  static const engine::DataFolder folder(temp.path());
  std::filesystem::remove_all(temp.path());
  temp.write(std::string(engine::Preferences::kFileName), fuzz::text(data, size));

  engine::Preferences preferences(folder);
  int level = preferences.getInt("level", -1);
  float volume = preferences.getFloat("volume", -1.f);
  std::string name = preferences.getString("name", "none");
  preferences.setInt("fuzzPreference", 7);
  fuzz::check(preferences.save());

  engine::Preferences again(folder);
  fuzz::check(again.getInt("fuzzPreference") == 7);
  fuzz::check(again.getInt("level", -1) == level);
  fuzz::check(again.getString("name", "none") == name);
  float volumeAgain = again.getFloat("volume", -1.f);
  fuzz::check(volumeAgain == volume || (volumeAgain != volumeAgain && volume != volume));
  return 0;
}
