#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "framework/events/Event.h"

// Listens to "ComponentTestEvent" while enabled, the way every component should: added in its
// enable step, removed in its disable step.
class ComponentA : public engine::Component {
 public:
  static constexpr const char* kComponentTestEvent = "ComponentTestEvent";

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onComponentTestAction(engine::Object* sender, Vorn::Event<engine::Ref<engine::Component>>& eventData);

  engine::Ref<engine::ParticleSystem> ps;
};
