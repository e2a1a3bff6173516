#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class ContactReceiver2D;
class Scene;
class SceneRuntime;
class Transform;

// A scene object: name, tag, layer, active flag, a transform (always its first component) and
// its other components in add order. Created and freed by the SceneRuntime only.
class GameObject : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void setTag(std::string tag) { _tag = std::move(tag); }
  bool compareTag(std::string_view tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  void setLayer(int layer);

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Transform& transform() const { return *_transform; }
  Scene* scene() const { return _scene; }
  SceneRuntime& runtime() const { return *_runtime; }

  // The new component as a Ref: its creation step may already have destroyed it (a duplicate
  // singleton removes itself there), so a plain pointer could be left pointing at freed memory.
  template <class T, class... Args>
  Ref<T> addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added(owned.get());
    attach(std::move(owned));
    return added;
  }
  Ref<Component> addComponent(std::unique_ptr<Component> component) {
    Ref<Component> added(component.get());
    attach(std::move(component));
    return added;
  }

  // Components not marked destroyed, in add order; the transform counts.
  std::span<const std::unique_ptr<Component>> components() const { return _components; }
  int componentCount() const;

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Self first, then children depth-first; only active objects unless includeInactive.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each parent up to the root.
  template <class T>
  T* getComponentInParent() const;

  // The components that take 2D contact notices, in add order. Each is found once, when it is
  // added, so the physics step never asks a component for its type; one marked destroyed stays
  // listed until it is freed.
  struct ContactReceiverSlot {
    ObjectId component;
    ContactReceiver2D* receiver;
    std::uint8_t interests;  // the notices it hears (ContactInterest2D bits)
  };
  std::span<const ContactReceiverSlot> contactReceivers2D() const { return _contactReceivers2D; }
  // What the receivers hear together.
  std::uint8_t contactInterests2D() const { return _contactInterests2D; }

 private:
  friend class SceneRuntime;
  friend class Transform;
  GameObject(SceneRuntime& runtime, std::string name, std::unique_ptr<Transform> transform);

  void attach(std::unique_ptr<Component> component);
  const GameObject* parentObject() const;
  // Self, then descendants depth-first, while visit returns true.
  bool forEachInChildren(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

  SceneRuntime* _runtime;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<ContactReceiverSlot> _contactReceivers2D;
  std::uint8_t _contactInterests2D = 0;
};


template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> found;
  for (const auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) found.push_back(t);
  return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  forEachInChildren(includeInactive, [&](const GameObject& o) {
    found = o.getComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  forEachInChildren(includeInactive, [&](const GameObject& o) {
    for (T* t : o.getComponents<T>()) found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parentObject())
    if (T* found = o->getComponent<T>()) return found;
  return nullptr;
}

// Component's lookups forward to its object.
template <class T>
T* Component::getComponent() const {
  return _gameObject->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return _gameObject->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return _gameObject->getComponentInParent<T>();
}

}  // namespace engine

// Nearly every user of an object also reads its transform.
#include "engine/scene/Transform.h"
