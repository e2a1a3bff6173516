#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/DataFolder.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "framework/helpers/TypeName.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/data/InventorySO.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"

DIGFALL_FUZZ_QUIET_LOG

namespace {

namespace fs = std::filesystem;
using Vorn::DB::EncryptedDatabase;

// The golden save's key, so the checked-in seed decrypts.
constexpr std::string_view kKey = "DigfallGoldenKey";

// The first byte says which file the rest is and whether it is still to be wrapped, so the
// fuzzer reaches the JSON merge through the Base64 and the cipher as well as the raw bytes.
enum Form : std::uint8_t { SaveBytes, SaveText, LegacyBytes, LegacyText, FormCount };

struct World {
  test::TempFolder temp;
  engine::DataFolder folder{temp.path()};
  engine::Settings settings{folder};
  engine::Preferences preferences{folder};
  Vorn::DB::SaveEnvironment environment{&folder, &settings, &preferences};
  engine::SceneRuntime runtime;
  DataSO data;
  VornCore::InventorySO inventory;

  World() {
    settings.set(engine::Settings::kSaveKey.key, kKey);
    EncryptedDatabase::bindEnvironment(&environment);
    data.setName("DataSO");
    inventory.setName("InventorySO");
  }

  // Everything but the settings goes between runs: bad copies, legacy files, marks.
  void clear() {
    for (const auto& entry : fs::directory_iterator(temp.path()))
      if (entry.path().filename() != engine::Settings::kFileName) fs::remove_all(entry.path());
  }

  void load() {
    data.reset();
    inventory.reset();
    engine::GameObject* object = runtime.createObject("Database");
    object->setActive(false);
    auto database = object->addComponent<Database>();
    database->setSaveData({&data, &inventory});
    object->setActive(true);
    runtime.destroyImmediate(object);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  if (size == 0) return 0;
  world.clear();
  std::string_view rest = fuzz::text(data + 1, size - 1);
  std::string legacy = std::string(Database::kLegacyFolder) + "/" + Vorn::fullTypeName<DataSO>() + "_0.sdata";
  switch (data[0] % FormCount) {
    case SaveBytes:
      world.temp.write(std::string(EncryptedDatabase::kSaveFileName), rest);
      break;
    case SaveText:
      world.temp.write(std::string(EncryptedDatabase::kSaveFileName), EncryptedDatabase::EncryptString(kKey, rest).value());
      break;
    case LegacyBytes:
      world.temp.write(legacy, rest);
      break;
    default:
      world.temp.write(legacy, engine::asText(engine::writeNrbfString(rest)));
      break;
  }
  world.load();
  return 0;
}
