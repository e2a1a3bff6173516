#pragma once

#include <utility>

#include "framework/events/Dispatcher.h"
#include "framework/extensions/VornExtensions.h"
#include "tests/support/TestWorld.h"

namespace test {

// The test world with the framework's dispatcher and an object to raise events from, for the
// framework's and the game's tests.
class EventWorld : public TestWorld {
 public:
  EventWorld() {
    runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    raiser = runtime.createObject("Raiser")->addComponent<engine::Component>();
  }

  template <class T>
  void raise(Vorn::EventKey<T> key, T data = {}) {
    Vorn::Event<T> event(key, std::move(data));
    Vorn::VornExtensions::dispatchEvent(raiser, event);
  }

  engine::Component* raiser = nullptr;
};

}  // namespace test
