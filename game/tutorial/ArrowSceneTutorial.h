#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/Event.h"
#include "game/items/IItem.h"

namespace VornCore {

// An arrow placed in a level to point at where the first tool goes; gone at the first tool use.
class ArrowSceneTutorial : public engine::Component {
 public:
  void destroy();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onItemUsed(engine::Object* sender, Vorn::Event<engine::Ref<IItem>>& e);
};

}  // namespace VornCore
