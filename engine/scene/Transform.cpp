/*
 * Keeps the hierarchy links and converts between local and world space. Only local values are
 * stored, so world reads and writes recurse through the parents up to the root. A transform sits
 * either in its parent's child list or, as a root, in its scene's root list, and re-parenting and
 * sibling order edit whichever applies. Re-parenting also hands scene moves and activation changes
 * to the runtime.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
// Divides per axis, giving 0 where the divisor is 0, so a flattened parent axis yields no infinity
// or NaN.
Vector3 divide(Vector3 a, Vector3 b) {
  auto safe = [](float n, float d) { return d != 0.f ? n / d : 0.f; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && (parent == this || parent->isChildOf(this))) return;  // would make a cycle

  // The world pose and active state must be read before relinking, since both derive from the old
  // parent chain.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  GameObject& object = gameObject();
  bool wasActive = object.activeInHierarchy();

  detachFromParent();
  _parent = parent;
  SceneRuntime& runtime = object.runtime();
  if (parent) {
    parent->_children.push_back(this);
    runtime.moveToScene(object, parent->gameObject().scene());
  } else {
    // An object leaving its parent stays in its current scene; the active scene is only the
    // fallback.
    Scene* scene = object.scene() ? object.scene() : runtime.activeScene();
    object._scene = nullptr;  // re-enter as a root
    runtime.moveToScene(object, scene);
  }

  if (worldPositionStays) {
    // With an unrotated root parent at x = 10 and scale 2, world x = 14 becomes local x = (14 -
    // 10) / 2 = 2.
    _localPosition = parent ? parent->inverseTransformPoint(worldPosition) : worldPosition;
    _localRotation = parent ? (parent->rotation().inverse() * worldRotation).normalized() : worldRotation;
    _localScale = parent ? divide(worldScale, parent->lossyScale()) : worldScale;
  }

  // Activation runs last, so hooks it triggers see the final parent, scene and pose.
  bool nowActive = object.activeInHierarchy();
  if (wasActive != nowActive && !object.isDestroyed()) {
    if (nowActive) {
      runtime.activate(object);
    } else {
      runtime.deactivate(object);
    }
  }
}

void Transform::detachFromParent() {
  if (_parent) {
    std::erase(_parent->_children, this);
  } else if (Scene* scene = gameObject().scene()) {
    std::erase(scene->_roots, &gameObject());
  }
  _parent = nullptr;
}

int Transform::siblingIndex() const {
  auto indexIn = [](const auto& list, const auto* item) {
    return int(std::find(list.begin(), list.end(), item) - list.begin());
  };
  if (_parent) return indexIn(_parent->_children, this);
  Scene* scene = gameObject().scene();
  return scene ? indexIn(scene->_roots, &gameObject()) : 0;
}

void Transform::setSiblingIndex(int index) {
  // Erasing first means the clamp uses the count without the item: in a list of 4, index 1 << 30
  // becomes 3, the end.
  auto place = [index](auto& list, auto* item) {
    std::erase(list, item);
    std::size_t at = std::size_t(std::clamp(index, 0, int(list.size())));
    list.insert(list.begin() + std::ptrdiff_t(at), item);
  };
  if (_parent) {
    place(_parent->_children, this);
  } else if (Scene* scene = gameObject().scene()) {
    place(scene->_roots, &gameObject());
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == ancestor) return true;
  return false;
}

// Takes one name per pass, and the first live match among siblings wins without backtracking. An
// empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->_children)
      if (child->gameObject().name() == name && !child->isDestroyed()) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

void Transform::setPosition(Vector3 world) {
  _localPosition = _parent ? _parent->inverseTransformPoint(world) : world;
}

void Transform::setRotation(Quaternion world) {
  _localRotation = _parent ? (_parent->rotation().inverse() * world).normalized() : world.normalized();
}

Vector3 Transform::lossyScale() const {
  return _parent ? Vector3::scale(_parent->lossyScale(), _localScale) : _localScale;
}

// Scales, rotates, then offsets at each level; the inverse below undoes these in reverse order,
// starting from the root.
Vector3 Transform::transformPoint(Vector3 local) const {
  Vector3 inParent = _localPosition + _localRotation * Vector3::scale(_localScale, local);
  return _parent ? _parent->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
  Vector3 inParent = _parent ? _parent->inverseTransformPoint(world) : world;
  return divide(_localRotation.inverse() * (inParent - _localPosition), _localScale);
}

}  // namespace engine
