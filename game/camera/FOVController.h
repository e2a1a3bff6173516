#pragma once

#include "engine/scene/Component.h"
#include "engine/serial/Archive.h"

// Picks the main camera's field of view from the screen's shape when it is created: tall phones
// (9:19 and taller) 65 degrees, ordinary phones 60, tablets (3:4 and wider) 55. The rig's brain
// then drives the camera from its virtual camera's lens.
class FOVController : public engine::Component {
 public:
  float fov_IPad = 55.f;
  float fov_1080 = 60.f;
  float fov_IPhoneX = 65.f;

  float currentFOV() const { return _currentFOV; }
  void setCurrentFOV(float fov) { _currentFOV = fov; }
  float defaultFOV() const { return fov_1080; }
  // The choice for a screen of the given width / height.
  float fovFor(float aspect) const;

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;

 private:
  float _currentFOV = 60.f;
};
