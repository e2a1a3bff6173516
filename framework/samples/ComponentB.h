#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/events/Event.h"

// Shows what a local dispatch reaches: it listens to "ComponentTestEvent" when enabled, stops
// listening 2 s later (unscaled) and 2 s after that raises the event locally from itself. Only
// handlers on its own object hear it, and its own is gone by then.
class ComponentB : public engine::Component {
 public:
  static constexpr float kStep = 2.f;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onComponentTestAction(engine::Object* sender, Vorn::Event<engine::Ref<engine::Component>>& eventData);
  void stopListening();

  engine::Tween _delay;
};
