#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/app/RootSingleton.h"
#include "framework/helpers/TypeName.h"

namespace Vorn {

// Scene-bound singleton: placed in a scene by the designers, found and registered, never made by
// code; it goes with its scene. T is the concrete component class.
template <class T>
class BaseSingleton : public RootSingleton {
 public:
  // The registered T, else the single live active T of the loaded scenes, else empty.
  static T* instance() {
    if (T* registered = _instance.get()) return registered;
    if (!engine::SceneRuntime::hasCurrent()) return nullptr;
    auto found = engine::SceneRuntime::current().findObjectsOfType<T>();
    if (found.size() == 1) {
      _instance = found.front();
    } else if (found.size() > 1) {
      reportSeveral("\nType: " + fullTypeName<T>() + " - Thread: " + currentThreadName());
    }
    return _instance.get();
  }

 protected:
  void awake() override { claimInstance(); }

  // Registers this component or removes it as a later duplicate; true when it stays. Subclasses
  // whose creation step runs the base first call this and stop when it answers false.
  bool claimInstance() {
    return claimSlot(_instance, [this] { _instance = static_cast<T*>(this); });
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace Vorn
