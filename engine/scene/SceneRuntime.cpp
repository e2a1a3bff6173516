/*
 * Owns all scene objects and scenes and drives their lifecycle from activation through the frame
 * loop to destruction. New components are registered by class and queued for the update list;
 * activation runs awake and onEnable and queues start, which runs ahead of the fixed steps or the
 * updates. Destruction marks its target at once but normally frees it in the flush near the end of
 * the frame. Hooks can create or destroy nearly anything, so passes hold object ids and look them
 * up again before each call. An activation batch postpones hooks until a whole tree or scene is
 * built.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <cassert>

#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A hook that throws is logged and the frame goes on, as a player would want: one broken
// component must not end the game.
template <class F>
void guarded(const Component& component, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::error(std::string("[SceneRuntime] ") + hook + " of '" + component.name() + "' threw: " + error.what());
  }
}

bool runsBefore(const Component* a, const Component* b) {
  int oa = a->executionOrder(), ob = b->executionOrder();
  // Components with orders -5, 0 and 0 run the -5 first, then the two zeros by age. Creation
  // numbers are unique among registered components, so no two of them tie.
  return oa != ob ? oa < ob : a->creationOrder() < b->creationOrder();
}

std::vector<ObjectId> idsOf(const std::vector<Component*>& components) {
  std::vector<ObjectId> ids;
  ids.reserve(components.size());
  for (const Component* c : components) ids.push_back(c->id());
  return ids;
}
}  // namespace

SceneRuntime::SceneRuntime() : _routines(_clock) {
  // The keep-alive scene has handle 0 and is left out of findScene and loadedScenes, so a Single
  // load never unloads it.
  _scenes.push_back(std::make_unique<Scene>(0, "DontDestroyOnLoad"));
  _keepAlive = _scenes.back().get();
  _keepAlive->_loaded = true;
}

SceneRuntime::~SceneRuntime() {
  // Tear down without lifecycle calls: the run is over.
  while (!_objects.empty()) {
    // Searches afresh each round because freeObject removes the whole subtree and reorders
    // _objects. Starting from a root means no parent is freed ahead of this search finding its
    // children.
    auto it = std::find_if(_objects.begin(), _objects.end(),
                           [](const auto& o) { return o->transform().parent() == nullptr; });
    freeObject(it->get());
  }
}

SceneRuntime& SceneRuntime::current() {
  SceneRuntime* runtime = ScopedBinding<SceneRuntime>::current();
  assert(runtime && "no SceneRuntime alive");
  return *runtime;
}

bool SceneRuntime::hasCurrent() { return ScopedBinding<SceneRuntime>::current() != nullptr; }

// ---- objects

GameObject* SceneRuntime::createObject(std::string name, Transform* parent) {
  return createObject(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* SceneRuntime::createObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name), std::move(transform)));
  GameObject* object = owned.get();
  // The object is stored before it is linked, so the runtime owns it when the parent or scene
  // lists start to point at it.
  _objects.push_back(std::move(owned));
  if (parent) {
    object->_transform->_parent = parent;
    parent->_children.push_back(object->_transform);
    object->_scene = parent->gameObject().scene();
  } else {
    // A root goes to the scene being built, else to the active scene, else to a new one named
    // "Untitled". A child takes its parent's scene instead and is not listed as a root.
    Scene* scene = _buildTarget ? _buildTarget : _activeScene;
    if (!scene) scene = createScene("Untitled");
    object->_scene = scene;
    scene->_roots.push_back(object);
  }
  return object;
}

void SceneRuntime::registerComponent(Component* component) {
  // Numbers start at 1, so 0 means the component was never registered.
  component->_sequence = ++_sequence;
  auto& list = _byType[std::type_index(typeid(*component))];
  if (list.empty()) _matchCache.clear();  // a class may be new to the lookups
  list.push_back(component);
  // Transforms never enter the update list, so they get no update hooks and no focus, pause or
  // quit notices. The others wait in _pendingEntries, which keeps _entries unchanged while a pass
  // walks it.
  if (!dynamic_cast<Transform*>(component)) _pendingEntries.push_back({component->id(), component, component->executionOrder()});

  GameObject& object = component->gameObject();
  if (_batchDepth > 0) {
    // Records the owning object, not the component: the end of the batch collects all components
    // of the object and its active children.
    _batchRoots.push_back(object.id());
  } else if (object.activeInHierarchy()) {
    activateList({component});
  }
}

// Must run while the component is still whole, since typeid needs its real class to find the right
// list. The update entry is only flagged as stale here; flushDestroys removes it later, so a
// running pass keeps its indices.
void SceneRuntime::unregisterComponent(Component* component) {
  auto it = _byType.find(std::type_index(typeid(*component)));
  if (it != _byType.end()) std::erase(it->second, component);
  _routines.stopAll(component->id().value());
  _entriesStale = true;
}

// Lists an object's components before those of its children. With activeOnly, an inactive object
// cuts off its whole subtree, but nothing above the starting object is checked; callers must know
// that its parents are active.
void SceneRuntime::collect(GameObject& object, bool activeOnly, std::vector<Component*>& out) const {
  if (activeOnly && !object._activeSelf) return;
  for (const auto& c : object._components) out.push_back(c.get());
  for (Transform* child : object._transform->_children) collect(child->gameObject(), activeOnly, out);
}

void SceneRuntime::activate(GameObject& root) {
  if (_batchDepth > 0) {
    _batchRoots.push_back(root.id());
    return;
  }
  std::vector<Component*> found;
  collect(root, true, found);
  activateList(std::move(found));
}

void SceneRuntime::activateList(std::vector<Component*> found) {
  std::stable_sort(found.begin(), found.end(), runsBefore);
  // Hooks may destroy or deactivate what comes later in the list: look each one up again.
  for (ObjectId id : idsOf(found)) {
    auto* c = static_cast<Component*>(Object::find(id));
    if (!c || !c->gameObject().activeInHierarchy()) continue;
    // awake runs once in a component's life, even when the component is disabled. A later
    // reactivation skips it and goes straight to onEnable.
    if (!c->_awoken) {
      c->_awoken = true;
      guarded(*c, "awake", [c] { c->awake(); });
      // awake may have destroyed it, even freed it at once.
      c = static_cast<Component*>(Object::find(id));
      if (!c || !c->gameObject().activeInHierarchy()) continue;
    }
    if (c->_enabled && !c->_on) runEnable(*c);
  }
}

void SceneRuntime::deactivate(GameObject& root) {
  std::vector<Component*> found;
  collect(root, false, found);
  for (ObjectId id : idsOf(found)) {
    // findAllocated also reaches components already marked destroyed but not yet freed, so they
    // still get their onDisable here.
    auto* c = static_cast<Component*>(Object::findAllocated(id));
    if (!c) continue;
    // Activity is asked again for each component because an earlier onDisable may have switched
    // the object back on.
    if (c->_on && !c->gameObject().activeInHierarchy()) runDisable(*c);
    _routines.stopAll(id.value());
  }
}

void SceneRuntime::runEnable(Component& component) {
  // Set before the hook, so isActiveAndEnabled() is already true inside onEnable. runDisable
  // clears it before its hook in the same way.
  component._on = true;
  guarded(component, "onEnable", [&] { component.onEnable(); });
  // Queued on each enable until start has run; a component toggled off and on beforehand appears
  // twice, and runStarts filters that out.
  if (!component._started) _startQueue.push_back(component.id());
}

void SceneRuntime::runDisable(Component& component) {
  component._on = false;
  guarded(component, "onDisable", [&] { component.onDisable(); });
}

SceneRuntime::ActivationBatch::ActivationBatch(SceneRuntime& runtime) : _runtime(runtime) { ++_runtime._batchDepth; }

SceneRuntime::ActivationBatch::~ActivationBatch() {
  // Batches nest: with a depth of 2, the inner one only lowers it to 1, and the outermost one
  // activates everything.
  if (--_runtime._batchDepth > 0) return;
  // The depth is already 0 here, so objects that the hooks below create are activated at once and
  // do not land in this list.
  auto roots = std::move(_runtime._batchRoots);
  _runtime._batchRoots.clear();
  // One pass over every component of the batch, so execution order holds across objects.
  std::vector<Component*> found;
  for (ObjectId id : roots) {
    auto* object = static_cast<GameObject*>(Object::find(id));
    // Objects that ended up inactive are dropped; a later setActive(true) gives them their awake.
    if (object && object->activeInHierarchy()) _runtime.collect(*object, true, found);
  }
  // The same object may be listed more than once; each component runs once.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  // Sorting by address only served to remove duplicates; activateList puts the components back
  // into execution order.
  _runtime.activateList(std::move(found));
}

// Marks the whole subtree before any teardown hook runs, so no hook in it can mistake a sibling or
// child for a living object.
void SceneRuntime::markSubtree(GameObject& object) {
  object.markDestroyed();
  // What reads as destroyed runs no more routines.
  for (const auto& c : object._components) {
    c->markDestroyed();
    _routines.stopAll(c->id().value());
  }
  for (Transform* child : object._transform->_children) markSubtree(child->gameObject());
}

// Only marks and queues; onDisable, onDestroy and the freeing follow in flushDestroys. A second
// call on the same target does nothing, so it is queued once.
void SceneRuntime::destroy(Object* target) {
  if (!target || target->isDestroyed()) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    markSubtree(*object);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::error("[SceneRuntime::destroy] a transform cannot be destroyed; destroy its object instead");
      return;
    }
    component->markDestroyed();
    _routines.stopAll(component->id().value());
  } else {
    // Neither a scene object nor a component: it has no hooks here and the runtime does not free
    // it, so the mark is all it gets.
    target->markDestroyed();
    return;
  }
  _destroyQueue.push_back(target->id());
}

void SceneRuntime::destroyImmediate(Object* target) {
  if (!target) return;
  // A target already marked destroyed is let through, because flushDestroys brings queued objects
  // here in that state.
  if (Object::findAllocated(target->id()) != target) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    markSubtree(*object);
    std::vector<Component*> found;
    collect(*object, false, found);
    auto ids = idsOf(found);
    // All onDisable calls of the subtree finish before the first onDestroy, so an onDisable can
    // still reach components that have not been torn down.
    for (ObjectId id : ids)
      if (auto* c = static_cast<Component*>(Object::findAllocated(id)); c && c->_on) runDisable(*c);
    for (ObjectId id : ids) {
      _routines.stopAll(id.value());
      // A component that never awoke gets no onDestroy, so the two hooks pair up.
      if (auto* c = static_cast<Component*>(Object::findAllocated(id)); c && c->_awoken)
        guarded(*c, "onDestroy", [c] { c->onDestroy(); });
    }
    // A hook may have destroyed this same object by a nested call; freeing it twice would corrupt
    // the lists.
    if (Object::findAllocated(object->id()) == object) freeObject(object);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::error("[SceneRuntime::destroyImmediate] a transform cannot be destroyed; destroy its object instead");
      return;
    }
    component->markDestroyed();
    if (component->_on) runDisable(*component);
    _routines.stopAll(component->id().value());
    if (component->_awoken) guarded(*component, "onDestroy", [component] { component->onDestroy(); });
    if (Object::findAllocated(component->id()) == component) freeComponent(component);
  } else {
    target->markDestroyed();
  }
}

void SceneRuntime::freeComponent(Component* component) {
  unregisterComponent(component);
  GameObject& object = component->gameObject();
  if (std::erase_if(object._contactReceivers2D,
                    [&](const GameObject::ContactReceiverSlot& slot) { return slot.component == component->id(); })) {
    // The summary is rebuilt from the remaining receivers, since a bit may be shared. With
    // interests 3 and 2, removing the first leaves 2; clearing its bits would leave 0.
    object._contactInterests2D = 0;
    for (const GameObject::ContactReceiverSlot& slot : object._contactReceivers2D) object._contactInterests2D |= slot.interests;
  }
  auto& list = component->gameObject()._components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  // Erasing the owning pointer deletes the component, so everything that reads it has to come
  // earlier.
  if (it != list.end()) list.erase(it);
}

void SceneRuntime::freeObject(GameObject* object) {
  while (!object->_transform->_children.empty()) freeObject(&object->_transform->_children.back()->gameObject());
  for (const auto& c : object->_components) unregisterComponent(c.get());
  object->_transform->detachFromParent();
  auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == object; });
  if (it != _objects.end()) {
    // Swapping with the last element avoids shifting the vector, so _objects keeps no particular
    // order.
    std::swap(*it, _objects.back());
    _objects.pop_back();
  }
}

void SceneRuntime::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Always moves the whole tree: a call on a grandchild takes its root and everything below it
  // along.
  GameObject& root = object->transform().root()->gameObject();
  moveToScene(root, _keepAlive);
}

void SceneRuntime::moveToScene(GameObject& object, Scene* scene) {
  bool isRoot = object._transform->_parent == nullptr;
  // Only roots are listed in a scene; for a child just the scene pointers of its subtree change.
  if (isRoot) {
    if (object._scene) std::erase(object._scene->_roots, &object);
    if (scene) scene->_roots.push_back(&object);
  }
  auto assign = [&](auto& self, GameObject& o) -> void {
    o._scene = scene;
    for (Transform* child : o._transform->_children) self(self, child->gameObject());
  };
  assign(assign, object);
}

void SceneRuntime::flushDestroys() {
  // Teardown hooks may queue further destroys, so this repeats until a round adds none. Taking the
  // queue away first keeps it from growing under the loop.
  while (!_destroyQueue.empty()) {
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (ObjectId id : queue)
      if (Object* target = Object::findAllocated(id)) destroyImmediate(target);
  }
  // Entries are swept once for the whole flush, not once per freed component.
  if (!_entriesStale) return;
  _entriesStale = false;
  auto freed = [](const Entry& e) { return Object::findAllocated(e.id) == nullptr; };
  std::erase_if(_entries, freed);
  std::erase_if(_pendingEntries, freed);
}

// ---- scenes

Scene* SceneRuntime::findScene(std::string_view name) const {
  for (const auto& s : _scenes)
    if (s.get() != _keepAlive && s->_loaded && s->_name == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneRuntime::loadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& s : _scenes)
    if (s.get() != _keepAlive && s->_loaded) loaded.push_back(s.get());
  return loaded;
}

Scene* SceneRuntime::createScene(std::string name) {
  _scenes.push_back(std::make_unique<Scene>(_nextSceneHandle++, std::move(name)));
  Scene* scene = _scenes.back().get();
  scene->_loaded = true;
  if (!_activeScene) _activeScene = scene;
  return scene;
}

Scene* SceneRuntime::buildScene(std::string_view name) {
  if (!_source || !_source->has(name)) {
    Log::error("[SceneRuntime::loadScene] unknown scene '" + std::string(name) + "'");
    return nullptr;
  }
  _scenes.push_back(std::make_unique<Scene>(_nextSceneHandle++, std::string(name)));
  Scene* scene = _scenes.back().get();
  scene->_loaded = true;
  {
    // Closes at the end of this block, so awake and onEnable run after the whole scene is built
    // and _buildTarget is restored, but before buildScene returns. Inside an outer batch they wait
    // for that one.
    ActivationBatch batch(*this);
    Scene* previousTarget = std::exchange(_buildTarget, scene);
    Log::Capture lines;
    bool built = _source->build(*this, *scene);
    _buildTarget = previousTarget;
    scene->_loadedWithErrors = !built;
    if (!built) {
      Log::error("[SceneRuntime::loadScene] scene '" + std::string(name) + "' loaded with errors");
      // The summary above is logged before this search, but an error reported during the build
      // comes earlier and is the one kept.
      for (const LogEntry& line : lines.lines()) {
        if (line.level != LogLevel::Error) continue;
        scene->_firstError = line.text;
        break;
      }
    }
  }
  return scene;
}

void SceneRuntime::announceLoaded(Scene& scene, LoadSceneMode mode) {
  _sceneLoaded.emit(scene, mode);
  if (!_firstSceneLoaded) {
    // Set before the hooks run, so a hook that loads another scene does not start the list over.
    _firstSceneLoaded = true;
    for (auto& hook : _firstLoadHooks) hook();
  }
}

Scene* SceneRuntime::loadScene(std::string_view name, LoadSceneMode mode) {
  // Checked before anything is unloaded, so a mistyped name in Single mode leaves the current
  // scenes in place.
  if (!_source || !_source->has(name)) {
    Log::error("[SceneRuntime::loadScene] unknown scene '" + std::string(name) + "'");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single)
    for (Scene* s : loadedScenes()) unloadNow(s);
  Scene* scene = buildScene(name);
  // An additive load leaves the active scene alone unless there is none.
  if (mode == LoadSceneMode::Single || !_activeScene) _activeScene = scene;
  announceLoaded(*scene, mode);
  return scene;
}

// Only queues the work. A load requested in update of frame 10 reaches progress 0.5 in frame 11
// and is built and finished in frame 12, as advanceSceneOps runs ahead of update. An unknown name
// gives null, not a failed operation.
std::shared_ptr<AsyncOperation> SceneRuntime::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!_source || !_source->has(name)) {
    Log::error("[SceneRuntime::loadSceneAsync] unknown scene '" + std::string(name) + "'");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  _sceneOps.push_back({op, std::string(name), mode, nullptr, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneRuntime::unloadSceneAsync(Scene* scene) {
  auto loaded = loadedScenes();
  bool known = scene && std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
  bool alreadyGoing = std::any_of(_sceneOps.begin(), _sceneOps.end(), [&](const PendingOp& p) { return p.unloading == scene; });
  // Refuses a scene that is not loaded, the only loaded one, and one whose unload is already
  // queued.
  if (!known || loaded.size() <= 1 || alreadyGoing) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  _sceneOps.push_back({op, scene->name(), LoadSceneMode::Additive, scene, 0});
  return op;
}

void SceneRuntime::unloadNow(Scene* scene) {
  // Ids are copied first because teardown hooks can destroy other roots while this runs. The scene
  // pointer is dead once this returns.
  std::vector<ObjectId> ids;
  for (GameObject* root : scene->_roots) ids.push_back(root->id());
  for (ObjectId id : ids)
    if (Object* o = Object::findAllocated(id)) destroyImmediate(o);
  // Cleared before the next active scene is chosen, so loadedScenes() cannot offer this one again.
  scene->_loaded = false;
  if (_activeScene == scene) {
    auto loaded = loadedScenes();
    _activeScene = loaded.empty() ? nullptr : loaded.front();
  }
  std::erase_if(_scenes, [&](const auto& s) { return s.get() == scene; });
}

// Moves each queued operation one step: an unload is done in a single pass, a load goes from step
// 0 to 1 and is built in the next pass. Step -1 marks an operation to be removed and finished
// below.
void SceneRuntime::advanceSceneOps() {
  std::size_t count = _sceneOps.size();
  for (std::size_t i = 0; i < count && i < _sceneOps.size(); ++i) {
    PendingOp& pending = _sceneOps[i];
    if (pending.unloading) {
      unloadNow(pending.unloading);
      pending.step = -1;
    } else if (pending.step == 0) {
      pending.op->_progress = 0.5f;
      pending.step = 1;
    } else {
      if (pending.mode == LoadSceneMode::Single)
        for (Scene* s : loadedScenes()) unloadNow(s);
      Scene* scene = buildScene(pending.sceneName);
      if (scene && (pending.mode == LoadSceneMode::Single || !_activeScene)) _activeScene = scene;
      if (scene) announceLoaded(*scene, pending.mode);
      pending.step = -1;
    }
  }
  // Finish after the loop: completion callbacks may start new operations.
  std::vector<std::shared_ptr<AsyncOperation>> done;
  std::erase_if(_sceneOps, [&](const PendingOp& p) {
    if (p.step != -1) return false;
    done.push_back(p.op);
    return true;
  });
  for (auto& op : done) op->finish();
}

// ---- frames

void SceneRuntime::mergePendingEntries() {
  for (const Entry& e : _pendingEntries) {
    if (!Object::findAllocated(e.id)) continue;
    // Inserts behind entries of equal order, which keeps creation order on ties. With orders -10,
    // 0, 0, 5, a new 0 goes to index 3, before the 5.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), e.order,
                               [](int o, const Entry& x) { return o < x.order; });
    _entries.insert(at, e);
  }
  _pendingEntries.clear();
}

void SceneRuntime::runStarts() {
  // Components enabled by a start hook get their own start in a further round of the same call.
  while (!_startQueue.empty()) {
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    std::vector<Component*> ready;
    for (ObjectId id : queue)
      if (auto* c = static_cast<Component*>(Object::find(id)); c && c->_on && !c->_started) ready.push_back(c);
    std::stable_sort(ready.begin(), ready.end(), runsBefore);
    for (ObjectId id : idsOf(ready))
      if (auto* c = static_cast<Component*>(Object::find(id)); c && c->_on && !c->_started) {
        // Set before the hook, so a second queue entry for the same component is skipped.
        c->_started = true;
        guarded(*c, "start", [c] { c->start(); });
      }
  }
}

void SceneRuntime::forEachRunning(void (Component::*hook)()) {
  std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& e = _entries[i];
    // The id is looked up before e.component is touched, because the entry can outlive its
    // component until the next flush.
    if (Object::find(e.id) && e.component->_on && e.component->_started)
      guarded(*e.component, "update", [&] { (e.component->*hook)(); });
  }
}

void SceneRuntime::frame(float realDelta) {
  for (RuntimeSystem* s : _systems) s->beginFrame();
  int steps = _clock.beginFrame(realDelta);
  // Brings in components made since the last merge, so they can start and take part in this
  // frame's fixed steps.
  mergePendingEntries();
  runStarts();
  // May run zero or several times per frame. Routines waiting for a fixed step resume after the
  // systems' physics, so they see its results.
  for (int i = 0; i < steps; ++i) {
    _clock.beginFixedStep();
    forEachRunning(&Component::fixedUpdate);
    for (RuntimeSystem* s : _systems) s->physicsStep(_clock.fixedDeltaTime());
    _routines.afterFixedStep();
    _clock.endFixedStep();
  }
  // Scenes finished here are merged and started just below, so their components get their first
  // update in this same frame. Components added later, during update, start in the next frame.
  advanceSceneOps();
  mergePendingEntries();
  runStarts();
  forEachRunning(&Component::update);
  _routines.update();
  for (RuntimeSystem* s : _systems) s->afterUpdate();
  forEachRunning(&Component::lateUpdate);
  for (RuntimeSystem* s : _systems) s->render();
  _routines.endOfFrame();
  // Destroyed objects stay allocated through lateUpdate, rendering and the end-of-frame routines;
  // by endFrame they are gone.
  flushDestroys();
  for (RuntimeSystem* s : _systems) s->endFrame();
}

template <class Hook>
void SceneRuntime::notifyAll(Hook&& hook) {
  // Merges first so that components added since the last frame are told too. Being enabled is
  // enough; unlike the update hooks, a notice does not wait for start.
  mergePendingEntries();
  std::vector<ObjectId> ids;
  for (const Entry& e : _entries) ids.push_back(e.id);
  for (ObjectId id : ids)
    if (auto* c = static_cast<Component*>(Object::find(id)); c && c->_on) guarded(*c, "notice", [&] { hook(*c); });
}

void SceneRuntime::notifyFocus(bool focused) {
  notifyAll([&](Component& c) { c.onApplicationFocus(focused); });
}

void SceneRuntime::notifyPause(bool paused) {
  notifyAll([&](Component& c) { c.onApplicationPause(paused); });
}

void SceneRuntime::notifyQuit() {
  notifyAll([](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine
