#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Dispatcher::Referance {

// Arguments of the reference's events, the second a refinement of the first.
struct CustomEventArgs {
  virtual ~CustomEventArgs() = default;
};
struct MoreCustomEventArgs : CustomEventArgs {};

// Results of its making callables, the second a refinement of the first.
class GameObject {
 public:
  virtual ~GameObject() = default;
};
class AnimatedObject : public GameObject {};

// Plain language events beside the framework's dispatcher, for comparison: a table of callables
// by name, an event that it hears and raises once, callables that take wider arguments or give
// narrower results than their types name, parameterless actions and closures over a local. It
// does it all in its start step.
class RefDispatcher : public engine::Component {
 public:
  using EventHandlerDelegate = std::function<void(engine::Object* sender, const CustomEventArgs& args)>;
  // Raised with the refined arguments; handlers written for the base ones serve it.
  using EventHandlerDelegateContravariance = std::function<void(const MoreCustomEventArgs& args)>;
  // Asked for the base result; makers of the refined one serve it.
  using EventHandlerDelegateCovariance = std::function<std::unique_ptr<GameObject>()>;
  using AnonymousMethodDelegate = std::function<void()>;
  using AnonymousMethodWithParameterDelegate = std::function<void(int value)>;
  using LambdaDelegate = std::function<int(int x)>;
  using LambdaDelegateMultipleParameter = std::function<int(int x, int y)>;

  // The closures' arguments; the captured local is 10.
  static constexpr int kX = 2;
  static constexpr int kY = 3;

  std::map<std::string, EventHandlerDelegate> handlers;
  engine::Signal<engine::Object*, const CustomEventArgs&> HandlerEvent;

  // What the start step left to look at.
  int handledEvents() const { return _handledEvents; }
  int contravariantCalls() const { return _contravariantCalls; }
  const std::vector<std::unique_ptr<GameObject>>& madeObjects() const { return _madeObjects; }
  // x + y + v, x * x * v, v + x * y, v * (x + y).
  const std::vector<int>& closureResults() const { return _closureResults; }

 protected:
  void start() override;
  void onDestroy() override { HandlerEvent.disconnect(_handlerToken); }

 private:
  void onHandlerEvent(engine::Object*, const CustomEventArgs&) { ++_handledEvents; }

  engine::Signal<engine::Object*, const CustomEventArgs&>::Token _handlerToken = 0;
  int _handledEvents = 0;
  int _contravariantCalls = 0;
  std::vector<std::unique_ptr<GameObject>> _madeObjects;
  std::vector<int> _closureResults;
};

}  // namespace Dispatcher::Referance
