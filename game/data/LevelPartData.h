#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace VornCore {

class ItemSO;

// One level part: a plain record held in LevelSO::levelDatas.
struct LevelPartData {
  int doorHealth = 50;
  int minimumNumberOfBallsFactor = 10;
  engine::Ref<engine::Template> levelPartPrefab;
  std::vector<engine::Ref<ItemSO>> itemsSO;

  void serialize(engine::Archive& ar);
};

}  // namespace VornCore
