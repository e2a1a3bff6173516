#pragma once

#include <string>

#include "framework/database/EncryptedDatabase.h"
#include "tests/support/TempFolder.h"

namespace test {

inline constexpr const char* kTestSaveKey = "LevelScriptKey16";

// The progress as the game's own save file in a data folder: the save key in settings, the
// encrypted document holding DataSO's level and tutorial index. False when it cannot be sealed.
inline bool writeProgress(const TempFolder& data, int level, int tutorialIndex) {
  data.write("settings.json", std::string(R"({"saveKey": ")") + kTestSaveKey + "\"}");
  std::string plain = R"({"DataSO": {"level": )" + std::to_string(level) + R"(, "tutorialIndex": )" +
                      std::to_string(tutorialIndex) + "}}";
  auto sealed = Vorn::DB::EncryptedDatabase::EncryptString(kTestSaveKey, plain);
  if (!sealed.ok()) return false;
  data.write("savegame.sdata", sealed.value());
  return true;
}

}  // namespace test
