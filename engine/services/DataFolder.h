#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/ScopedBinding.h"

namespace engine {

// The user's data folder. A plain value the application makes once (from --data-dir and the
// environment) and hands to whatever stores files; no global, so tests point it anywhere.
class DataFolder {
 public:
  // The --data-dir override when given, else $XDG_DATA_HOME/<appName> (absolute values only),
  // else <home>/.local/share/<appName>. Empty when none applies. The pointers may be null.
  static std::optional<std::filesystem::path> resolve(std::string_view appName, std::string_view overrideDir,
                                                      const char* xdgDataHome, const char* home);
  // resolve() with the process environment; home falls back to the password database.
  static DataFolder fromEnvironment(std::string_view appName, std::string_view overrideDir = {});

  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return _root; }

  // root()/relative, creating the folder on first use. Empty (with an error logged) when the
  // name is empty, absolute or has a ".." part, or the folder cannot be created.
  std::optional<std::filesystem::path> path(std::string_view relative) const;

  // True for a name that stays inside the folder.
  static bool isContainedName(std::string_view relative);

  // The app's folder for code that is never handed one (framework helpers); the app binds it
  // for its run (ScopedBinding<const DataFolder>). Null when unbound.
  static const DataFolder* current() { return ScopedBinding<const DataFolder>::current(); }

 private:
  bool ensureExists() const;

  std::filesystem::path _root;
  mutable bool _created = false;
};

}  // namespace engine
