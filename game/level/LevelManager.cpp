/*
 * Maps the saved tutorial index and level number to a level asset and moves them forward. The
 * choice is made in one place, choose, which both currentLevel overloads share; nextLevel changes
 * the saved values, requests a save and mostly returns through it. initialize has to run first,
 * because it takes the database and builds the shuffled list used once the numbered levels run
 * out.
 */
#include "game/level/LevelManager.h"

#include <algorithm>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/database/EncryptedDatabase.h"
#include "framework/extensions/VornExtensions.h"

using VornCore::LevelSO;

namespace {

// The % operator keeps the sign of the dividend, so a negative remainder is shifted up: -1 with
// divisor 5 gives 4. A divisor of zero or less gives 0 instead of dividing.
int positiveModulo(int value, int divisor) {
  if (divisor <= 0) return 0;
  int r = value % divisor;
  return r < 0 ? r + divisor : r;
}

}  // namespace

// The database, the level index and the shuffled list are not stored; initialize sets them up
// again.
void LevelManager::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_levels", _levels);
  ar("_tutorialLevels", _tutorialLevels);
  ar("_dataSO", _dataSO);
}

void LevelManager::initialize() {
  // The database is taken first: the progress advance needs it even when no numbered level exists.
  _database = dynamic_cast<Database*>(Vorn::DB::EncryptedDatabase::instance());
  if (_levels.empty()) {
    engine::Log::warning("[LevelManager::initialize] Level count is zero!");
    return;
  }
  // Wrapped so that a saved level past the end still gives a valid index: level 7 of 5 gives 6 % 5
  // = 1.
  _levelIndex = positiveModulo(level() - 1, int(_levels.size()));
  uncheckVideoTutorialIfAllLevelsCompleted();
  // A negative count is raised to 0, since the range below must not start before the first level.
  // A count that reaches the list size leaves the shuffled list empty.
  int skip = std::max(0, _configSO ? _configSO->skipLevelCount : 0);
  _suffeledLevels.clear();
  if (skip < int(_levels.size())) _suffeledLevels.assign(_levels.begin() + skip, _levels.end());
  Vorn::VornExtensions::Shuffle(_suffeledLevels);
}

int LevelManager::level() const { return _dataSO ? _dataSO->level : 1; }

// A negative saved index counts as the first tutorial level.
int LevelManager::tutorialIndex() const { return _dataSO ? std::max(0, _dataSO->tutorialIndex) : 0; }

bool LevelManager::isTutorialLevel() const { return tutorialIndex() < int(_tutorialLevels.size()); }

std::string LevelManager::levelTitle() const { return levelTitle(level(), isTutorialLevel()); }

std::string LevelManager::levelTitle(int level, bool tutorial) {
  return tutorial ? "TUTORIAL" : "LEVEL " + std::to_string(level);
}

int LevelManager::getLevelIndex() {
  int n = int(_levels.size());
  int l = level();
  if (l <= n) _levelIndex = l - 1;
  else _levelIndex = _suffeledLevels.empty() ? l : l % int(_suffeledLevels.size());
  return _levelIndex;
}

// Tutorials win while the saved index is inside their list, and the index is then left as it was.
// Past the numbered levels the level number wraps over the shuffled list: with 5 levels and 2
// skipped, levels 6, 7 and 8 take entries 0, 1 and 2, and level 9 starts again at 0. A saved level
// below 1, or an empty shuffled list, selects nothing.
LevelSO* LevelManager::choose(int& index) const {
  int t = tutorialIndex();
  if (t < int(_tutorialLevels.size())) {
    index = _levelIndex;
    return _tutorialLevels[std::size_t(t)].get();
  }
  int n = int(_levels.size());
  int l = level();
  if (l <= n) {
    index = l - 1;
    return l >= 1 ? _levels[std::size_t(l - 1)].get() : nullptr;
  }
  index = _levelIndex;
  if (_suffeledLevels.empty()) return nullptr;
  index = l % int(_suffeledLevels.size());
  return _suffeledLevels[std::size_t(index)].get();
}

LevelSO* LevelManager::currentLevel() { return choose(_levelIndex); }

// The index goes into a local that is dropped, so reading the level from the HUD leaves
// _levelIndex alone.
const LevelSO* LevelManager::currentLevel() const {
  int index = 0;
  return choose(index);
}

// Without a database only the write is lost; the advance already made in _dataSO stays for this
// run.
void LevelManager::requestSave() {
  if (Database* database = _database.get()) database->Save();
  else engine::Log::error("[LevelManager] no save database: progress is not saved");
}

LevelSO* LevelManager::nextLevel() {
  if (!_dataSO) {
    engine::Log::error("[LevelManager::nextLevel] no DataSO is assigned");
    return nullptr;
  }
  int tutorials = int(_tutorialLevels.size());
  int t = tutorialIndex();
  // Compared before adding, so a saved index at the largest int cannot overflow.
  if (t < tutorials - 1) {
    _dataSO->tutorialIndex = t + 1;
    requestSave();
    return _tutorialLevels[std::size_t(t + 1)].get();
  }
  // Finishing the last tutorial only moves the index past the list and leaves the level number
  // alone, so no numbered level is skipped. With 2 tutorials and level 1, index 0 goes to 1, then
  // to 2 and level 1 plays; the next call makes it level 2. With no tutorials the first call
  // already adds a level.
  if (t == tutorials - 1) _dataSO->tutorialIndex = tutorials;
  else _dataSO->addLevels(1);
  requestSave();
  return currentLevel();
}

LevelSO* LevelManager::previousLevel() {
  if (!_dataSO || _levels.empty()) return nullptr;
  _dataSO->addLevels(1);
  _levelIndex = positiveModulo(_levelIndex + 1, int(_levels.size()));
  requestSave();
  return _levels[std::size_t(_levelIndex)].get();
}

// Being on the last numbered level does not count as completed: with 5 levels the flags are
// cleared from level 6 on. The shuffled list refers to these same level objects, so its entries
// are affected too.
void LevelManager::uncheckVideoTutorialIfAllLevelsCompleted() {
  if (level() <= int(_levels.size())) return;
  for (auto& levelSO : _levels)
    if (levelSO) levelSO->hasVideoTutorial = false;
}
