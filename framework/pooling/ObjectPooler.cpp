/*
 * Hands out inactive copies of templates by tag and takes them back for reuse. The start step
 * builds one PoolManagement per tag, Spawn finds the pool by tag and activates an object from its
 * queue, and DestroyFromPool deactivates it again. The queue does not record who is in use: the
 * object's active flag does, so switching a pooled object off elsewhere also makes it free to hand
 * out. Before start has run there are no pools, and spawning gives null.
 */
#include "framework/pooling/ObjectPooler.h"

#include "engine/routine/Wait.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/helpers/AppConstants.h"
#include "framework/pooling/IPooledObject.h"

using engine::GameObject;
using engine::Log;

namespace VornCore {

void ObjectPooler::PoolInfo::serialize(engine::Archive& ar) {
  ar("tag", tag);
  ar("prefab", prefab);
  ar("size", size);
  ar("autoCreate", autoCreate);
}

// ---- one pool

GameObject* ObjectPooler::PoolManagement::makeObject() {
  GameObject* object = engine::instantiate(_prefab, Parent);
  if (!object) return nullptr;
  object->setActive(false);
  // New objects join the queue here, so a caller that hands one out at once must not queue it
  // again.
  _queue.emplace_back(object);
  return object;
}

void ObjectPooler::PoolManagement::Initialize() {
  for (int i = 0; i < _initialSize; ++i) makeObject();
}

GameObject* ObjectPooler::PoolManagement::SpawnFromPool(engine::Vector3 position,
                                                       std::optional<engine::Quaternion> rotation,
                                                       engine::Transform* parent) {
  GameObject* chosen = nullptr;
  bool made = false;
  bool wasInUse = false;
  if (_autoCreate) {
    // At most one round of the queue. Objects in use and destroyed ones go to the tail: with A in
    // use and B, C idle, A moves back, B is chosen, and the queue ends as C, A, B.
    for (std::size_t n = _queue.size(); n > 0 && !chosen; --n) {
      engine::Ref<GameObject> head = _queue.front();
      _queue.pop_front();
      GameObject* object = head.get();
      if (object && !object->activeSelf()) {
        chosen = object;
      } else {
        _queue.push_back(head);
      }
    }
    if (!chosen) {
      chosen = makeObject();
      made = true;
    }
  } else {
    if (_queue.empty()) {
      Log::error("[ObjectPooler::SpawnFromPool] the pool has no objects and does not grow");
      return nullptr;
    }
    engine::Ref<GameObject> head = _queue.front();
    _queue.pop_front();
    chosen = head.get();
    // Must be read before setActive(true) below, after which each object looks in use. A pool that
    // does not grow takes its head even when active, so the object handed out longest ago is
    // recycled.
    wasInUse = chosen && chosen->activeSelf();
    // A destroyed object keeps its place so the queue's size stays the pool's size.
    if (!chosen) _queue.push_back(head);
  }
  if (!chosen) return nullptr;

  chosen->transform().setParent(parent ? parent : Parent, true);
  // Placed after the parent change and before activation, so whatever runs on activation already
  // sees the new position. Without a rotation the object keeps the one it had.
  chosen->transform().setPosition(position);
  if (rotation) chosen->transform().setRotation(*rotation);
  chosen->setActive(true);
  if (IPooledObject* pooled = cachedComponent<IPooledObject>(*chosen)) {
    // A recycled object hears the end of its old use before the start of the new one. A growing
    // pool picks only idle or new objects, so it has no old use to end.
    if (!_autoCreate && wasInUse) pooled->OnDestroyFromPool();
    pooled->OnSpawn();
  }
  // makeObject has already queued a new object; a second entry would break the rule of one place
  // per object.
  if (!made) _queue.emplace_back(chosen);
  return chosen;
}

// ---- the pooler

GameObject* ObjectPooler::Spawn(std::string_view poolTag, engine::Vector3 position,
                                std::optional<engine::Quaternion> rotation, engine::Transform* parent) {
  ObjectPooler* pooler = instance();
  return pooler ? pooler->SpawnFromPool(poolTag, position, rotation, parent) : nullptr;
}

void ObjectPooler::Destroy(GameObject* poolObject) {
  if (ObjectPooler* pooler = instance()) pooler->DestroyFromPool(poolObject);
}

void ObjectPooler::Destroy(GameObject* poolObject, float t) {
  if (ObjectPooler* pooler = instance()) pooler->DestroyFromPool(poolObject, t);
}

ObjectPooler::PoolManagement* ObjectPooler::findPool(std::string_view poolTag) {
  // The dictionary is an unset optional until start, which makes early lookups fail quietly
  // instead of touching an empty one.
  if (!_poolDictionary) return nullptr;
  auto it = _poolDictionary->find(poolTag);
  return it == _poolDictionary->end() ? nullptr : &it->second;
}

GameObject* ObjectPooler::SpawnFromPool(std::string_view poolTag, engine::Vector3 position,
                                        std::optional<engine::Quaternion> rotation, engine::Transform* parent) {
  PoolManagement* pool = findPool(poolTag);
  return pool ? pool->SpawnFromPool(position, rotation, parent) : nullptr;
}

void ObjectPooler::DestroyFromPool(GameObject* poolObject) {
  if (!poolObject || poolObject->isDestroyed()) return;
  // The notice goes out while the object is still active and under its old parent.
  if (IPooledObject* pooled = poolObject->getComponent<IPooledObject>()) pooled->OnDestroyFromPool();
  poolObject->setActive(false);
  poolObject->transform().setParent(&transform(), true);
}

void ObjectPooler::DestroyFromPool(GameObject* poolObject, float t) {
  startRoutine(DestroyFromPoolCoroutine(engine::Ref<GameObject>(poolObject), t));
}

// Holds a Ref and not a raw pointer, since the object may be destroyed during the wait;
// DestroyFromPool checks it again afterwards.
engine::Routine ObjectPooler::DestroyFromPoolCoroutine(engine::Ref<GameObject> poolObject, float t) {
  co_await engine::waitSeconds(t);
  DestroyFromPool(poolObject.get());
}

void ObjectPooler::start() {
  _poolDictionary.emplace();
  for (const PoolInfo& info : _pools) {
    if (_poolDictionary->contains(info.tag)) {
      Log::error("[ObjectPooler::Start] a second pool is tagged '" + info.tag + "'; it is left out");
      continue;
    }
    PoolManagement pool(info.prefab, info.size, info.autoCreate);
    // Has to be set before Initialize, which creates the objects under this parent.
    pool.Parent = &transform();
    pool.Initialize();
    _poolDictionary->emplace(info.tag, std::move(pool));
  }
}

void ObjectPooler::onEnable() {
  // The token is kept so that onDisable can remove this callback; it captures this and must not
  // outlive the enabled state.
  _sceneLoadedToken = gameObject().runtime().sceneLoaded().connect(
      [this](engine::Scene&, engine::LoadSceneMode) { onSceneLoaded(); });
}

void ObjectPooler::onDisable() { gameObject().runtime().sceneLoaded().disconnect(_sceneLoadedToken); }

void ObjectPooler::onSceneLoaded() {
  PoolManagement* balls = findPool(Entity::Ball);
  if (!balls) return;
  auto& queue = balls->queue();
  // Shrinks the ball pool to its initial size: with 8 queued and a size of 5, three leave from the
  // head. The cast to int lets a shorter queue give a negative count and skip the loop, where an
  // unsigned difference would wrap.
  for (int n = int(queue.size()) - balls->InitialSize(); n > 0; --n) {
    engine::Ref<GameObject> head = queue.front();
    queue.pop_front();
    DestroyFromPool(head.get());
  }
  // The remaining balls are only switched off, without OnDestroyFromPool and without a change of
  // parent.
  for (auto& object : queue)
    if (GameObject* o = object.get()) o->setActive(false);
}

void ObjectPooler::serialize(engine::Archive& ar) { ar("pools", _pools); }

}  // namespace VornCore
