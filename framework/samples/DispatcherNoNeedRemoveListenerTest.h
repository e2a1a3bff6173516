#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Event.h"

namespace Temp::Tests {

// Shows that a listener never needs to remove its handlers: it registers three and never
// removes them, destroys its own object 0.1 s after its start step, and then raises the three
// events (broadcast at 0.3 s, local at 0.6 s, propagated at 1 s). The raiser is gone by then,
// so each raise only purges the destroyed listener and the handler never runs.
class DispatcherNoNeedRemoveListenerTest : public engine::Component {
 public:
  static constexpr const char* kBroadcastEvent = "CUSTOM_DISPATCH_TEST_EVENT";
  static constexpr const char* kLocalEvent = "CUSTOM_DISPATCH_LOCAL_TEST_EVENT";
  static constexpr const char* kPropagateEvent = "CUSTOM_PROPOGATE_TEST_EVENT";

 protected:
  void onEnable() override;
  void start() override;

 private:
  void onTestEvent(engine::Object* sender, Vorn::Event<float>& eventData);
  void destroyAndRaise();
};

// The same sample under the name its scratch scene's second copy uses.
class DispatcherNoNeedRemoveListenerTestScript : public DispatcherNoNeedRemoveListenerTest {};

}  // namespace Temp::Tests
