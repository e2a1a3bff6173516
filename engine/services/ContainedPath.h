#pragma once

#include <filesystem>

namespace engine {

// A relative path that stays inside the folder it is joined to: not empty, not absolute, no
// root, no ".." part. Paths from content, code or saved data go through this before any file
// is opened or written.
inline bool isContainedPath(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace engine
