#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/app/BaseSingleton.h"

namespace Vorn {

// Objects kept by category and entity type (both read from the object's IPooledObject), with
// the ones handed out tracked as in use.
class ObjectPool : public BaseSingleton<ObjectPool> {
 public:
  using Generator = std::function<engine::GameObject*()>;

  engine::GameObject* acquire(int categoryType, int entityType, const Generator& generatorFunction);
  std::vector<engine::GameObject*> acquire(int categoryType, int entityType, int count, const Generator& generatorFunction);
  void release(engine::GameObject* entity);
  // Objects of one kind (read from the first); only those in use go back.
  void release(const std::vector<engine::GameObject*>& entities);

  std::size_t availableCount(int categoryType, int entityType) const;
  std::size_t inUseCount(int categoryType, int entityType) const;

 protected:
  void onDisable() override;

 private:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  using Table = std::map<int, std::map<int, Objects>>;

  static std::size_t countIn(const Table& table, int categoryType, int entityType);
  static bool takeOut(Objects& list, engine::GameObject* entity);
  engine::GameObject* made(int categoryType, int entityType, const Generator& generatorFunction);

  Table _availableDict;
  Table _inUseDict;
  static inline std::uint32_t s_entityCount = 0;
};

}  // namespace Vorn
