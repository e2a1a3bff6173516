#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"

namespace VornCore {

// The stand under the item slots; its backdrop goes once the last tool is left or all are used.
class Platform : public engine::Component {
 public:
  void show() { gameObject().setActive(true); }
  void hide() { gameObject().setActive(false); }
  void hideBackground();

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onAllItemsUsed(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { hideBackground(); }

  engine::Ref<engine::Transform> _background;
};

}  // namespace VornCore
