#pragma once

// The scene runtime: owns every scene object, enforces the component lifecycle and runs frames.
//
// Sections
//   objects      create, destroy (end of frame) and destroy-immediate, keep-alive
//   lookups      all live components of a class, through a per-class registry
//   scenes       synchronous and asynchronous (additive) load, unload, active scene
//   frames       one frame in the fixed order below, application notices
//
// One frame: systems' input, fixed steps (fixed updates, systems' physics, routines waiting
// for the step), scene operations, start, update, routines, systems' after-update (tweens),
// late update, systems' render, end-of-frame routines, deferred destroys.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/core/Signal.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMatrix.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameClock.h"

namespace engine {

// A part of the engine that runs at fixed points of the frame (input, physics, tweens, render).
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual void beginFrame() {}
  virtual void physicsStep(float /*fixedDelta*/) {}
  virtual void afterUpdate() {}
  virtual void render() {}
  virtual void endFrame() {}
};

// Fills a scene from content. build() runs inside one activation batch, so every object of the
// scene exists with its fields set before the first awake.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool has(std::string_view sceneName) const = 0;
  virtual bool build(SceneRuntime& runtime, Scene& scene) = 0;
};

class SceneRuntime {
 public:
  SceneRuntime();
  ~SceneRuntime();
  SceneRuntime(const SceneRuntime&) = delete;
  SceneRuntime& operator=(const SceneRuntime&) = delete;

  // The runtime the static facades (lookups, Time) read; the newest one alive.
  static SceneRuntime& current();
  static bool hasCurrent();

  FrameClock& clock() { return _clock; }
  RoutineScheduler& routines() { return _routines; }
  // Which layers meet in the 2D and the 3D physics.
  LayerMatrix& layerMatrix() { return _layerMatrix; }
  // A system runs once at each point of the frame, however often it is added.
  void addSystem(RuntimeSystem* system) {
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
  }
  void removeSystem(RuntimeSystem* system) { std::erase(_systems, system); }
  // The first system of the class, or null: how components reach their runtime's physics.
  template <class T>
  T* findSystem() const {
    for (RuntimeSystem* system : _systems)
      if (auto* found = dynamic_cast<T*>(system)) return found;
    return nullptr;
  }
  void setSceneSource(SceneSource* source) { _source = source; }

  // ---- objects
  // A new active object, root of the active scene when parent is null.
  GameObject* createObject(std::string name, Transform* parent = nullptr);
  GameObject* createObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  // Marks the target (and an object's subtree) destroyed now; frees it at the end of the frame.
  void destroy(Object* target);
  // Disable and destroy steps run now, then the target is freed.
  void destroyImmediate(Object* target);
  // Moves the object's root into the keep-alive scene, which no unload touches.
  void dontDestroyOnLoad(GameObject* object);

  // While a batch is open, objects and components are created without awake; closing the
  // outermost batch runs awake and onEnable for everything active, in execution order.
  class ActivationBatch {
   public:
    explicit ActivationBatch(SceneRuntime& runtime);
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

   private:
    SceneRuntime& _runtime;
  };

  // ---- lookups
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false);
  template <class T>
  T* findObjectOfType(bool includeInactive = false) {
    auto all = findObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // ---- scenes
  Scene* activeScene() const { return _activeScene; }
  void setActiveScene(Scene* scene) { _activeScene = scene; }
  Scene* keepAliveScene() const { return _keepAlive; }
  Scene* findScene(std::string_view name) const;
  std::vector<Scene*> loadedScenes() const;
  // An empty loaded scene (for tests and tools).
  Scene* createScene(std::string name);
  // Loads now; the scene-loaded notice runs before returning. Null when the source lacks it.
  Scene* loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null when the scene is unknown (logged).
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Null when the scene is not loaded or is the last loaded one (the unload cannot start).
  std::shared_ptr<AsyncOperation> unloadSceneAsync(Scene* scene);
  // After a scene's objects ran awake and onEnable, before their start.
  Signal<Scene&, LoadSceneMode>& sceneLoaded() { return _sceneLoaded; }
  // Once per run, after the first scene load's notice.
  void addAfterFirstSceneLoadHook(std::function<void()> hook) { _firstLoadHooks.push_back(std::move(hook)); }

  // ---- frames
  void frame(float realDelta);
  void notifyFocus(bool focused);
  void notifyPause(bool paused);
  void notifyQuit();
  void notifyLowMemory() { _lowMemory.emit(); }
  Signal<>& lowMemory() { return _lowMemory; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct Entry {
    ObjectId id;
    Component* component;
    int order;  // cached, so ordering never reads a component that may be freed
  };
  struct PendingOp {
    std::shared_ptr<AsyncOperation> op;
    std::string sceneName;
    LoadSceneMode mode;
    Scene* unloading = nullptr;
    int step = 0;
  };

  void registerComponent(Component* component);
  void unregisterComponent(Component* component);
  // Activation changes of a subtree.
  void activate(GameObject& root);
  void activateList(std::vector<Component*> found);
  void deactivate(GameObject& root);
  void runEnable(Component& component);
  void runDisable(Component& component);
  void collect(GameObject& object, bool activeOnly, std::vector<Component*>& out) const;
  void markSubtree(GameObject& object);
  void freeObject(GameObject* object);
  void freeComponent(Component* component);
  void moveToScene(GameObject& root, Scene* scene);
  void runStarts();
  void forEachRunning(void (Component::*hook)());
  void mergePendingEntries();
  void flushDestroys();
  void advanceSceneOps();
  Scene* buildScene(std::string_view name);
  void announceLoaded(Scene& scene, LoadSceneMode mode);
  void unloadNow(Scene* scene);
  template <class Hook>
  void notifyAll(Hook&& hook);

  FrameClock _clock;
  RoutineScheduler _routines;
  LayerMatrix _layerMatrix;
  std::vector<RuntimeSystem*> _systems;
  SceneSource* _source = nullptr;

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene* _keepAlive = nullptr;
  Scene* _buildTarget = nullptr;  // where new roots go while a scene is being built
  int _nextSceneHandle = 1;

  std::uint64_t _sequence = 0;
  int _batchDepth = 0;
  std::vector<ObjectId> _batchRoots;
  std::vector<Entry> _entries;  // by execution order, then creation order
  std::vector<Entry> _pendingEntries;
  bool _entriesStale = false;  // a component was freed since the lists were last compacted
  std::vector<ObjectId> _startQueue;
  std::vector<ObjectId> _destroyQueue;
  std::vector<PendingOp> _sceneOps;

  std::unordered_map<std::type_index, std::vector<Component*>> _byType;
  std::unordered_map<std::type_index, std::vector<std::type_index>> _matchCache;

  Signal<Scene&, LoadSceneMode> _sceneLoaded;
  Signal<> _lowMemory;
  std::vector<std::function<void()>> _firstLoadHooks;
  bool _firstSceneLoaded = false;
  // Last, so the runtime and its clock stay current until everything else has gone.
  ScopedBinding<FrameClock> _clockBinding{&_clock};
  ScopedBinding<SceneRuntime> _binding{this};
};

template <class T>
std::vector<T*> SceneRuntime::findObjectsOfType(bool includeInactive) {
  const std::type_index query(typeid(T));
  auto cached = _matchCache.find(query);
  if (cached == _matchCache.end()) {
    std::vector<std::type_index> matches;
    for (auto& [type, list] : _byType)
      if (!list.empty() && dynamic_cast<T*>(list.front())) matches.push_back(type);
    cached = _matchCache.emplace(query, std::move(matches)).first;
  }
  std::vector<Component*> hits;
  for (const std::type_index& type : cached->second)
    for (Component* c : _byType[type])
      if (!c->isDestroyed() && (includeInactive || c->gameObject().activeInHierarchy())) hits.push_back(c);
  std::sort(hits.begin(), hits.end(), [](Component* a, Component* b) { return a->creationOrder() < b->creationOrder(); });
  std::vector<T*> found;
  found.reserve(hits.size());
  for (Component* c : hits) found.push_back(dynamic_cast<T*>(c));
  return found;
}

}  // namespace engine
