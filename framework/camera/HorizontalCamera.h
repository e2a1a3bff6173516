/*
 * Declares a component that holds the wanted horizontal angle and size and rewrites the camera's
 * own values when a setting or the aspect changes.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Vorn {

// Keeps a camera's horizontal view the same on every screen shape.
class HorizontalCamera : public engine::Component {
 public:
  float FieldOfView() const { return m_fieldOfView; }
  void setFieldOfView(float degrees);
  float OrthographicSize() const { return m_orthographicSize; }
  void setOrthographicSize(float size);

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void update() override;

 private:
  void apply();

  engine::Ref<engine::Camera> m_camera;
  // The aspect last seen by apply(), which update() compares to notice a resize.
  float lastAspect = 0.f;
  float m_fieldOfView = 60.f;
  float m_orthographicSize = 5.f;
  // Lowest (x) and highest (y) vertical angle in degrees; x must not exceed y, as std::clamp
  // requires.
  engine::Vector2 _fovMinMax{0.f, 180.f};
};

}  // namespace Vorn
