#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/serial/Archive.h"
#include "game/debug/PrefabSwapDataSO.h"

// Names the swap table the editor tooling uses on this object's scene; nothing more.
class PrefabSwapper : public engine::Component {
 public:
  void serialize(engine::Archive& ar) override { ar("swapData", swapData); }

  engine::Ref<PrefabSwapDataSO> swapData;
};
