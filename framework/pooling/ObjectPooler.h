#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/app/BaseSingleton.h"

namespace VornCore {

// Tag-keyed pools of copies of one template each, made in the start step (which runs before the
// scene's default-order components start). Objects are handed out and taken back, never
// destroyed by their users.
class ObjectPooler : public Vorn::BaseSingleton<ObjectPooler> {
 public:
  struct PoolInfo {
    std::string tag;
    engine::Ref<engine::Template> prefab;
    int size = 0;
    bool autoCreate = false;
    void serialize(engine::Archive& ar);
  };

  // One live pool: every object is in the queue once, in use or not; handing out moves it to the tail.
  class PoolManagement {
   public:
    PoolManagement(engine::Ref<engine::Template> prefab, int initialSize, bool autoCreate)
        : _prefab(std::move(prefab)), _initialSize(initialSize), _autoCreate(autoCreate) {}

    const engine::Ref<engine::Template>& Prefab() const { return _prefab; }
    int InitialSize() const { return _initialSize; }
    bool AutoCreate() const { return _autoCreate; }
    std::deque<engine::Ref<engine::GameObject>>& queue() { return _queue; }

    engine::Transform* Parent = nullptr;

    // Makes InitialSize objects.
    void Initialize();
    engine::GameObject* SpawnFromPool(engine::Vector3 position, std::optional<engine::Quaternion> rotation,
                                      engine::Transform* parent);
    // The object's T component, asked once per object and class.
    template <class T>
    T* cachedComponent(engine::GameObject& object) {
      auto& byType = _cachedComponents[object.id()];
      auto [it, added] = byType.try_emplace(std::type_index(typeid(T)), nullptr);
      if (added) it->second = dynamic_cast<engine::Object*>(object.getComponent<T>());
      return dynamic_cast<T*>(it->second.get());
    }

   private:
    engine::GameObject* makeObject();

    engine::Ref<engine::Template> _prefab;
    int _initialSize = 0;
    bool _autoCreate = false;
    std::deque<engine::Ref<engine::GameObject>> _queue;
    std::unordered_map<engine::ObjectId, std::map<std::type_index, engine::Ref<engine::Object>>> _cachedComponents;
  };

  int executionOrder() const override { return -1; }

  static engine::GameObject* Spawn(std::string_view poolTag, engine::Vector3 position,
                                   std::optional<engine::Quaternion> rotation = std::nullopt,
                                   engine::Transform* parent = nullptr);
  template <class T>
  static T* Spawn(std::string_view poolTag, engine::Vector3 position,
                  std::optional<engine::Quaternion> rotation = std::nullopt, engine::Transform* parent = nullptr) {
    ObjectPooler* pooler = instance();
    return pooler ? pooler->SpawnFromPool<T>(poolTag, position, rotation, parent) : nullptr;
  }
  static void Destroy(engine::GameObject* poolObject);
  static void Destroy(engine::GameObject* poolObject, float t);

  // None for an unknown tag.
  engine::GameObject* SpawnFromPool(std::string_view poolTag, engine::Vector3 position,
                                    std::optional<engine::Quaternion> rotation = std::nullopt,
                                    engine::Transform* parent = nullptr);
  template <class T>
  T* SpawnFromPool(std::string_view poolTag, engine::Vector3 position,
                   std::optional<engine::Quaternion> rotation = std::nullopt, engine::Transform* parent = nullptr) {
    PoolManagement* pool = findPool(poolTag);
    if (!pool) return nullptr;
    engine::GameObject* object = pool->SpawnFromPool(position, rotation, parent);
    return object ? pool->cachedComponent<T>(*object) : nullptr;
  }
  // Deactivates the object under the pooler (world position kept); its queue place stays.
  void DestroyFromPool(engine::GameObject* poolObject);
  void DestroyFromPool(engine::GameObject* poolObject, float t);
  engine::Routine DestroyFromPoolCoroutine(engine::Ref<engine::GameObject> poolObject, float t);

  PoolManagement* findPool(std::string_view poolTag);
  std::vector<PoolInfo>& pools() { return _pools; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void onSceneLoaded();

  std::vector<PoolInfo> _pools;
  std::optional<std::map<std::string, PoolManagement, std::less<>>> _poolDictionary;
  engine::Signal<engine::Scene&, engine::LoadSceneMode>::Token _sceneLoadedToken = 0;
};

}  // namespace VornCore
