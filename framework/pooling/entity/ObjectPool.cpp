/*
 * Tracks entities by category and entity type in two tables, one for those waiting and one for
 * those in use. Acquire moves an entity from the first to the second, or calls the generator when
 * none is waiting; release moves it back. Release reads both types from the entity's own
 * IPooledObject component, so they have to equal the ones passed to acquire, or the entity is not
 * found.
 */
#include "framework/pooling/entity/ObjectPool.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "framework/pooling/entity/IPooledObject.h"

namespace Vorn {

namespace {

IPooledObject* pooled(engine::GameObject* entity) { return entity->getComponentInChildren<IPooledObject>(true); }

}  // namespace

std::size_t ObjectPool::countIn(const Table& table, int categoryType, int entityType) {
  // Uses find and not [], so asking for a count adds no empty lists to the table.
  auto category = table.find(categoryType);
  if (category == table.end()) return 0;
  auto list = category->second.find(entityType);
  return list == category->second.end() ? 0 : list->second.size();
}

std::size_t ObjectPool::availableCount(int categoryType, int entityType) const {
  return countIn(_availableDict, categoryType, entityType);
}

std::size_t ObjectPool::inUseCount(int categoryType, int entityType) const {
  return countIn(_inUseDict, categoryType, entityType);
}

// The result tells release whether the entity really was in the list.
bool ObjectPool::takeOut(Objects& list, engine::GameObject* entity) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == entity; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

engine::GameObject* ObjectPool::made(int categoryType, int entityType, const Generator& generatorFunction) {
  // The generator has to return an existing object, as it is used without a null check. It is
  // filed under the types passed in, not those the object reports.
  engine::GameObject* entity = generatorFunction();
  _inUseDict[categoryType][entityType].push_back(entity);
  entity->setActive(true);
  return entity;
}

engine::GameObject* ObjectPool::acquire(int categoryType, int entityType, const Generator& generatorFunction) {
  Objects& available = _availableDict[categoryType][entityType];
  while (!available.empty()) {
    // Taken from the front while release appends at the back, so the entity that has waited
    // longest goes out first.
    engine::GameObject* entity = available.front().get();
    available.erase(available.begin());
    if (!entity) {
      // Destroyed by someone else while it waited: it is dropped, never handed out.
      engine::Log::warning("[ObjectPool::acquire] entity is null, something is really wrong here.");
      continue;
    }
    _inUseDict[categoryType][entityType].push_back(entity);
    entity->setActive(true);
    if (IPooledObject* p = pooled(entity)) p->prepareForReuse();
    return entity;
  }
  engine::GameObject* entity = made(categoryType, entityType, generatorFunction);
  // The running number is shared by all categories and keeps the names of generated entities
  // apart.
  entity->setName(entity->name() + "_" + std::to_string(s_entityCount++));
  return entity;
}

std::vector<engine::GameObject*> ObjectPool::acquire(int categoryType, int entityType, int count,
                                                     const Generator& generatorFunction) {
  Objects& available = _availableDict[categoryType][entityType];
  Objects& inUse = _inUseDict[categoryType][entityType];
  // Destroyed entries go first, so the size compared with count covers only entities that can be
  // handed out.
  std::erase_if(available, [](const auto& r) { return !r; });
  std::vector<engine::GameObject*> result;
  const bool enough = available.size() >= std::size_t(count);
  // Clamping at 0 makes a negative count reuse nothing and return an empty list. With 2 waiting
  // and a count of 3, both are reused and the loop below makes one more.
  std::size_t reused = std::min(available.size(), std::size_t(std::max(count, 0)));
  for (std::size_t i = 0; i < reused; ++i) {
    engine::GameObject* entity = available[i].get();
    inUse.push_back(entity);
    // Taken from a full pool they stay as they are; topping up a short one activates them.
    if (!enough) entity->setActive(true);
    result.push_back(entity);
  }
  // Removed in one step after the loop, which reads the list by index.
  available.erase(available.begin(), available.begin() + std::ptrdiff_t(reused));
  for (int i = int(reused); i < count; ++i) result.push_back(made(categoryType, entityType, generatorFunction));
  return result;
}

void ObjectPool::release(engine::GameObject* entity) {
  IPooledObject* p = entity ? pooled(entity) : nullptr;
  if (!p) return;
  // An entity that is not in use stops here, so releasing it twice cannot put it in the waiting
  // list twice.
  if (!takeOut(_inUseDict[p->categoryType()][p->entityType()], entity)) return;
  entity->setActive(false);
  _availableDict[p->categoryType()][p->entityType()].push_back(entity);
}

void ObjectPool::release(const std::vector<engine::GameObject*>& entities) {
  IPooledObject* first = entities.empty() || !entities.front() ? nullptr : pooled(entities.front());
  if (!first) return;
  // The first entity's types choose the lists for the whole batch. An entity of another kind is
  // not found in them and stays as it was.
  Objects& inUse = _inUseDict[first->categoryType()][first->entityType()];
  Objects& available = _availableDict[first->categoryType()][first->entityType()];
  for (engine::GameObject* entity : entities) {
    if (!entity || !takeOut(inUse, entity)) continue;
    entity->setActive(false);
    available.push_back(entity);
  }
}

void ObjectPool::onDisable() {
  // Forgets the entities without deactivating them here. Releasing one later finds no in-use entry
  // and changes nothing.
  _availableDict.clear();
  _inUseDict.clear();
}

}  // namespace Vorn
