#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Archive;
class GameObject;
class Transform;

// A behaviour attached to a scene object. The runtime calls the hooks in the order the lifecycle
// fixes: awake once at first activation, onEnable/onDisable on every change, start before the
// first update, then the fixed, frame and late updates; onDestroy last.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and its enable step has run.
  bool isActiveAndEnabled() const { return _on; }

  // Routines belong to the component: they stop when its object is deactivated or destroyed,
  // not when the component is only disabled. Refused (empty handle) on an inactive object.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  // Rank among all components ever created; ties in execution order fall back to it.
  std::uint64_t creationOrder() const { return _sequence; }

  // Lower runs first; per class, default 0.
  virtual int executionOrder() const { return 0; }
  // The designer fields, base class first.
  virtual void serialize(Archive&) {}

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}
  virtual void onApplicationFocus(bool) {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationQuit() {}

 private:
  friend class GameObject;
  friend class SceneRuntime;

  GameObject* _gameObject = nullptr;
  std::uint64_t _sequence = 0;
  bool _enabled = true;
  bool _awoken = false;
  bool _on = false;
  bool _started = false;
};

}  // namespace engine

// The lookup templates need the whole GameObject; GameObject.h defines them.
#include "engine/scene/GameObject.h"
