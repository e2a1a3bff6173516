#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "framework/data/BaseScriptableObject.h"
#include "game/items/ItemTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VornCore {

// One tool kind.
class ItemSO : public Vorn::BaseScriptableObject {
 public:
  engine::Ref<engine::Template> itemPrefab;
  // The kind of itemPrefab's tool, so a level can tell which previews it needs without building
  // its tools.
  ItemTypes type = ItemTypes::None;

  // A copy of itemPrefab under parent at local position zero; null, with an error logged, when
  // the asset has no prefab.
  engine::GameObject* generateItem(engine::Transform* parent);

  void serialize(engine::Archive& ar) override;
};

}  // namespace VornCore
