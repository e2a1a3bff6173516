/*
 * Keeps a scene object's active state, its component list and its summary of contact interests,
 * and tells the runtime about changes. Each new component passes through attach, which links it to
 * the object, stores it and registers it. Whether the object is active is worked out on demand by
 * walking up the parents, so no cached state can go stale.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/physics2d/ContactReceiver2D.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

GameObject::GameObject(SceneRuntime& runtime, std::string name, std::unique_ptr<Transform> transform)
    : _runtime(&runtime), _name(std::move(name)) {
  // Read before the move below empties the pointer.
  _transform = transform.get();
  attach(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) { _layer = std::clamp(layer, 0, 31); }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = _transform; t; t = t->parent())
    if (!t->gameObject()._activeSelf) return false;
  return true;
}

// The runtime is told only when the effective state flips; under an inactive parent just the flag
// changes.
void GameObject::setActive(bool active) {
  if (active == _activeSelf) return;
  bool was = activeInHierarchy();
  _activeSelf = active;
  bool now = activeInHierarchy();
  if (was == now || isDestroyed()) return;
  if (now) {
    _runtime->activate(*this);
  } else {
    _runtime->deactivate(*this);
  }
}

const GameObject* GameObject::parentObject() const {
  return _transform->parent() ? &_transform->parent()->gameObject() : nullptr;
}

bool GameObject::forEachInChildren(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  // A skipped subtree returns true so its siblings are still visited; false ends the whole walk.
  if (isDestroyed() || (!includeInactive && !activeInHierarchy())) return true;
  if (!visit(*this)) return false;
  for (const Transform* child : _transform->children())
    if (!child->gameObject().forEachInChildren(includeInactive, visit)) return false;
  return true;
}

int GameObject::componentCount() const {
  int count = 0;
  for (const auto& c : _components)
    if (!c->isDestroyed()) ++count;
  return count;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->_gameObject = this;
  _components.push_back(std::move(component));
  if (auto* receiver = dynamic_cast<ContactReceiver2D*>(raw)) {
    _contactReceivers2D.push_back({raw->id(), receiver, receiver->contactInterests()});
    _contactInterests2D |= _contactReceivers2D.back().interests;
  }
  // Comes last because registering may run awake at once, which expects a linked, stored
  // component.
  _runtime->registerComponent(raw);
}

}  // namespace engine
