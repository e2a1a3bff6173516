/*
 * Finds a template's replacement by its shortened name in two parallel lists.
 */
#include "game/debug/PrefabSwapDataSO.h"

#include <string_view>

#include "engine/serial/Archive.h"

engine::Template* PrefabSwapDataSO::getSwapPrefab(const engine::Template* orig) const {
  if (!orig) return nullptr;
  std::string_view key = orig->name();
  // Without a space, find gives npos and the whole name is kept.
  key = key.substr(0, key.find(' '));
  for (std::size_t i = 0; i < _thingsToSwap.size(); ++i) {
    const engine::Template* candidate = _thingsToSwap[i].get();
    // Unset entries are passed over but still take up an index, which keeps the pairs aligned.
    if (!candidate || candidate->name() != key) continue;
    return i < _swapTo.size() ? _swapTo[i].get() : nullptr;
  }
  return nullptr;
}

void PrefabSwapDataSO::serialize(engine::Archive& ar) {
  ar("_thingsToSwap", _thingsToSwap);
  ar("_swapTo", _swapTo);
}
