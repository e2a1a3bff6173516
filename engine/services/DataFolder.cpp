/*
 * Picks the folder for the user's files and turns relative names into paths inside it. resolve
 * decides from its arguments and, for a relative override, the working directory, while
 * fromEnvironment supplies the real environment and has a last fallback under the working
 * directory. The root is not created until path is first asked for a valid name, and success is
 * remembered in _created.
 */
#include "engine/services/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/services/ContainedPath.h"
#include "engine/services/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> DataFolder::resolve(std::string_view appName, std::string_view overrideDir,
                                            const char* xdgDataHome, const char* home) {
  // A relative override counts from the working directory, and ".." parts are folded without
  // looking at the disk: "a/../b" becomes b in the working directory.
  if (!overrideDir.empty()) return fs::absolute(fs::path(overrideDir)).lexically_normal();
  // The XDG rules say a relative value is invalid and must be ignored.
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / appName;
  }
  if (home && *home) return fs::path(home) / ".local" / "share" / appName;
  return std::nullopt;
}

DataFolder DataFolder::fromEnvironment(std::string_view appName, std::string_view overrideDir) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
  }
  if (auto root = resolve(appName, overrideDir, std::getenv("XDG_DATA_HOME"), home)) {
    return DataFolder(*root);
  }
  const std::string fallback = std::string(appName) + "-data";
  Log::error("[DataFolder] No home folder known; using ./" + fallback);
  return DataFolder(fs::absolute(fallback));
}

DataFolder::DataFolder(fs::path root) : _root(std::move(root)) {}

bool DataFolder::isContainedName(std::string_view relative) { return isContainedPath(fs::path(relative)); }

bool DataFolder::ensureExists() const {
  if (_created) return true;
  std::error_code ec;
  fs::create_directories(_root, ec);
  // create_directories returns false for a folder that already exists, so ec and is_directory
  // decide instead.
  if (ec || !fs::is_directory(_root, ec)) {
    Log::error("[DataFolder] Cannot create data folder '" + _root.string() + "'");
    return false;
  }
  _created = true;
  return true;
}

std::optional<fs::path> DataFolder::path(std::string_view relative) const {
  if (!isContainedName(relative)) {
    Log::error("[DataFolder] Refused file name outside the data folder: '" + std::string(relative) +
               "'");
    return std::nullopt;
  }
  // The name is checked first, so a refused one creates nothing; folders named inside relative are
  // not created here.
  if (!ensureExists()) return std::nullopt;
  return _root / fs::path(relative);
}

}  // namespace engine
