#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"

namespace VornCore {

// Catches pointer rays over the play field, except while a tool is held, so that the cancel zone
// and the UI beneath receive the pointer then.
class TouchBlockerUI : public engine::Component {
 public:
  void setImage(engine::Image* image) { _image = image; }
  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onItemMouseDown(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  void onItemMouseUp(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  void setCatchesRays(bool catches);

  engine::Ref<engine::Image> _image;
};

}  // namespace VornCore
