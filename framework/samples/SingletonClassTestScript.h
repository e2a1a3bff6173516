#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Event.h"

// The skeleton a singleton-style script starts from: empty steps, and the one handler it
// would listen with removed when it is destroyed.
class SingletonClassTestScript : public engine::Component {
 public:
  static constexpr const char* kTestEvent = "TestEvent";

 protected:
  void onDestroy() override;

 private:
  void onTestEvent(engine::Object* sender, Vorn::Event<float>& eventData);
};
