#include "framework/samples/DispatcherNoNeedRemoveListenerTest.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "framework/extensions/VornExtensions.h"

namespace Temp::Tests {

namespace {

enum class Raise { Broadcast, Local, Propagate };

// Raises from the sample if it is still alive. Once it is gone there is no sender to raise from,
// and a destroyed raiser's raise only purges the event's listeners that are gone.
void raiseFrom(engine::Ref<DispatcherNoNeedRemoveListenerTest> self, const char* name, Raise how) {
  Vorn::Event<float> event(Vorn::EventName(name), 0.f);
  Vorn::Dispatcher* dispatcher = Vorn::Dispatcher::instance();
  DispatcherNoNeedRemoveListenerTest* raiser = self.get();
  if (!dispatcher) return;
  if (!raiser) {
    dispatcher->nullcheckOperation(event.name());
  } else if (how == Raise::Propagate) {
    Vorn::VornExtensions::propagateEvent(raiser, event);
  } else {
    Vorn::VornExtensions::dispatchEvent(raiser, event, how == Raise::Local);
  }
}

}  // namespace

void DispatcherNoNeedRemoveListenerTest::onEnable() {
  for (const char* name : {kBroadcastEvent, kLocalEvent, kPropagateEvent})
    Vorn::VornExtensions::addListener<float>(this, Vorn::EventName(name),
                                             Vorn::EventHandler<float>(this, &DispatcherNoNeedRemoveListenerTest::onTestEvent));
}

void DispatcherNoNeedRemoveListenerTest::start() {
  engine::Ref<DispatcherNoNeedRemoveListenerTest> self(this);
  Vorn::VornExtensions::delayCall(this, 0.1f, [self] {
    if (DispatcherNoNeedRemoveListenerTest* sample = self.get()) sample->destroyAndRaise();
  });
}

void DispatcherNoNeedRemoveListenerTest::destroyAndRaise() {
  engine::Ref<DispatcherNoNeedRemoveListenerTest> self(this);
  engine::SceneRuntime::current().destroy(&gameObject());
  // Not tied to this object: the raises must still happen after it is gone.
  engine::Tween::delayedCall(0.3f, [self] { raiseFrom(self, kBroadcastEvent, Raise::Broadcast); });
  engine::Tween::delayedCall(0.6f, [self] { raiseFrom(self, kLocalEvent, Raise::Local); });
  engine::Tween::delayedCall(1.f, [self] { raiseFrom(self, kPropagateEvent, Raise::Propagate); });
}

void DispatcherNoNeedRemoveListenerTest::onTestEvent(engine::Object*, Vorn::Event<float>&) {
  if (isDestroyed()) engine::Log::error("This gameobject `" + gameObject().name() + "` is already destroyed!");
}

}  // namespace Temp::Tests
