#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace VornCore {

// A tool's aim marker, a child of the tool: hidden at rest (0, _initialForwardOffset, _zOffset) in
// the tool's space, shown while aiming, detached where it was aimed when the tool is used, and
// deleted when the tool's action ends.
class BaseTargetArea : public engine::Component {
 public:
  virtual void show() { setAreaActive(true); }
  virtual void hide() { setAreaActive(false); }
  void resetData();
  void unparent();
  void destroy();
  engine::Transform* area() const { return _area.get(); }
  engine::Vector3 originLocalPos() const { return _originLocalPos; }

  void serialize(engine::Archive& ar) override;

 protected:
  // Puts the marker at its rest position.
  void placeAtRest();
  void setAreaActive(bool active);

  engine::Ref<engine::Transform> _area;
  float _initialForwardOffset = 5.f;
  float _zOffset = -0.05f;
  engine::Vector3 _originLocalPos;
};

// A marker sized by a value of T at initialisation.
template <class T>
class TargetArea : public BaseTargetArea {
 public:
  virtual void initialize(T value) {
    _value = value;
    hide();
    placeAtRest();
  }
  const T& value() const { return _value; }

 protected:
  T _value{};
};

}  // namespace VornCore
