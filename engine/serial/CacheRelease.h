#pragma once

#include <string>
#include <vector>

namespace engine {

// Drops the loaded entries of a path-keyed cache (path -> owning pointer) that `used` says
// nothing needs; entries that
// failed to load (null) stay, so their failure is still remembered. The paths of what went.
template <class Map, class Used>
std::vector<std::string> releaseUnusedEntries(Map& entries, Used used) {
  std::vector<std::string> freed;
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second && !used(it->second)) {
      freed.push_back(it->first);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
  return freed;
}

}  // namespace engine
