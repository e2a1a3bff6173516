/*
 * Forwards a component's calls to its object and that object's runtime. Routines start under the
 * component's id, the same key stopAllRoutines later uses to find them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

RoutineHandle Component::startRoutine(Routine routine) {
  if (isDestroyed() || !_gameObject->activeInHierarchy()) {
    Log::error("[Component::startRoutine] '" + name() + "' is inactive; the routine is not started");
    return {};
  }
  return _gameObject->runtime().routines().start(id().value(), std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { _gameObject->runtime().routines().stop(handle); }

void Component::stopAllRoutines() { _gameObject->runtime().routines().stopAll(id().value()); }

void Component::setEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  // Before awake, or while the object is inactive, only the flag changes and no hook runs from
  // here.
  if (!_awoken || isDestroyed() || !_gameObject->activeInHierarchy()) return;
  if (enabled) {
    _gameObject->runtime().runEnable(*this);
  } else if (_on) {
    // Reached only if the enable step has run, so a disable always has an enable to undo.
    _gameObject->runtime().runDisable(*this);
  }
}

}  // namespace engine
