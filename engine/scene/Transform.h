#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the place in the hierarchy.
// World values are derived on read, so they are always in step with the parents.
class Transform : public Component {
 public:
  Transform* parent() const { return _parent; }
  // Re-parenting may activate or deactivate the subtree; worldPositionStays keeps the world pose.
  void setParent(Transform* parent, bool worldPositionStays = true);
  std::span<Transform* const> children() const { return _children; }
  int childCount() const { return int(_children.size()); }
  Transform* getChild(int index) const { return _children.at(std::size_t(index)); }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  Transform* root();
  bool isChildOf(const Transform* ancestor) const;
  // A descendant by "name/name" path, inactive ones included.
  Transform* find(std::string_view path) const;

  Vector3 localPosition() const { return _localPosition; }
  void setLocalPosition(Vector3 p) { _localPosition = p; }
  Quaternion localRotation() const { return _localRotation; }
  void setLocalRotation(Quaternion q) { _localRotation = q.normalized(); }
  Vector3 localScale() const { return _localScale; }
  void setLocalScale(Vector3 s) { _localScale = s; }
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void setLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::euler(degrees); }

  Vector3 position() const { return _parent ? _parent->transformPoint(_localPosition) : _localPosition; }
  void setPosition(Vector3 world);
  Quaternion rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }
  void setRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
  // Product of the scales up the chain (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;

  Vector3 transformPoint(Vector3 local) const;
  Vector3 inverseTransformPoint(Vector3 world) const;
  Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 inverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }
  Vector3 right() const { return transformDirection(Vector3::right()); }
  Vector3 up() const { return transformDirection(Vector3::up()); }
  Vector3 forward() const { return transformDirection(Vector3::forward()); }
  void translate(Vector3 world) { setPosition(position() + world); }

 private:
  friend class SceneRuntime;
  void detachFromParent();

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one();
};

}  // namespace engine
