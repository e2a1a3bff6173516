#pragma once

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "framework/app/BaseSingleton.h"

// One factory entry: a template object and its key.
template <class TType>
struct FactoryOutcome {
  engine::Ref<engine::GameObject> prefab;
  TType type{};

  void serialize(engine::Archive& ar) {
    ar("prefab", prefab);
    ar("type", type);
  }
};

// Templates by key. The creation step only builds the map: a factory is not registered as the
// instance and not de-duplicated; `instance` finds it by search.
template <class TPrefab, class TType, class TFactoryClass>
class BaseFactory : public Vorn::BaseSingleton<TFactoryClass> {
 public:
  virtual engine::GameObject* getEntity(TType type) = 0;
  virtual void releaseEntity(engine::GameObject* entity) = 0;
  virtual int getCategory() = 0;

  engine::GameObject* getFromDictionary(TType type) const {
    auto it = prefabDictionary.find(type);
    if (it == prefabDictionary.end()) {
      std::ostringstream key;
      if constexpr (std::is_enum_v<TType>) {
        key << static_cast<std::underlying_type_t<TType>>(type);
      } else {
        key << type;
      }
      throw std::out_of_range("Factory does not have prefab coupled with enum: " + key.str());
    }
    return it->second.get();
  }

  void serialize(engine::Archive& ar) override {
    Vorn::BaseSingleton<TFactoryClass>::serialize(ar);
    ar("prefabs", prefabs);
  }

 protected:
  void awake() override {
    // A later entry with the same key replaces an earlier one.
    for (TPrefab& entry : prefabs) prefabDictionary[entry.type] = entry.prefab;
  }

  std::vector<TPrefab> prefabs;
  std::map<TType, engine::Ref<engine::GameObject>> prefabDictionary;
};
