#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "framework/data/BaseScriptableObject.h"

// Pairs of templates, by index: a template in _thingsToSwap is replaced by the one at the same
// place in _swapTo. Editor tooling reads it; the game never does.
class PrefabSwapDataSO : public Vorn::BaseScriptableObject {
 public:
  // The replacement for orig, matched by the part of its name before the first space, so a
  // copy named "Crate (3)" finds the entry "Crate". None when nothing matches or _swapTo has no
  // entry at the matching index.
  engine::Template* getSwapPrefab(const engine::Template* orig) const;

  void serialize(engine::Archive& ar) override;

  std::vector<engine::Ref<engine::Template>> _thingsToSwap;
  std::vector<engine::Ref<engine::Template>> _swapTo;
};
