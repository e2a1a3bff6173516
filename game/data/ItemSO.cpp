/*
 * Builds a tool from its prefab under a given parent and archives the prefab with its kind.
 */
#include "game/data/ItemSO.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"

namespace VornCore {

engine::GameObject* ItemSO::generateItem(engine::Transform* parent) {
  if (!itemPrefab) {
    engine::Log::error("[ItemSO::generateItem] '" + name() + "' has no itemPrefab");
    return nullptr;
  }
  engine::GameObject* item = engine::instantiate(itemPrefab, parent);
  // Only the position is reset here, and a null result from instantiate is passed on, so callers
  // must check for it.
  if (item) item->transform().setLocalPosition({0.f, 0.f, 0.f});
  return item;
}

void ItemSO::serialize(engine::Archive& ar) {
  ar("itemPrefab", itemPrefab);
  ar("type", type);
}

}  // namespace VornCore
