/*
 * Runs through uses of std::function and a signal in one start step and keeps the outcomes in
 * members for later reading. The handler stored by name and the one connected to the signal both
 * end in onHandlerEvent, so they share one counter.
 */
#include "framework/samples/RefDispatcher.h"

#include "engine/services/Log.h"

namespace Dispatcher::Referance {

void RefDispatcher::start() {
  handlers["first"] = [this](engine::Object* sender, const CustomEventArgs& args) { onHandlerEvent(sender, args); };
  // The lambda holds a raw this, so the token is kept for onDestroy to disconnect it.
  _handlerToken = HandlerEvent.connect([this](engine::Object* sender, const CustomEventArgs& args) { onHandlerEvent(sender, args); });
  HandlerEvent.emit(this, CustomEventArgs{});

  // A handler of the base arguments serves the refined ones, here twice over in one combined handler.
  auto onBase = [this](const CustomEventArgs&) { ++_contravariantCalls; };
  EventHandlerDelegateContravariance combined = [onBase](const MoreCustomEventArgs& args) {
    onBase(args);
    onBase(args);
  };
  combined(MoreCustomEventArgs{});

  // The second maker's pointer converts to a base pointer, and the base's virtual destructor lets
  // it be deleted that way.
  const EventHandlerDelegateCovariance makers[] = {[] { return std::make_unique<GameObject>(); },
                                                   [] { return std::make_unique<AnimatedObject>(); }};
  for (const EventHandlerDelegateCovariance& make : makers) _madeObjects.push_back(make());

  AnonymousMethodDelegate announce = [] { engine::Log::info("Action delegate with either no return value or no parameters."); };
  // The lookup happens when called; a missing name would insert an empty function, and calling
  // that throws.
  AnonymousMethodDelegate callFirst = [this] { handlers["first"](this, CustomEventArgs{}); };
  announce();
  callFirst();

  int v = 10;
  const LambdaDelegateMultipleParameter sum = [v](int x, int y) { return x + y + v; };
  const LambdaDelegate square = [v](int x) { return x * x * v; };
  const LambdaDelegateMultipleParameter product = [v](int x, int y) { return v + x * y; };
  const LambdaDelegateMultipleParameter scaledSum = [v](int x, int y) { return v * (x + y); };
  // With v = 10 copied into each closure: 2+3+10 = 15, 2*2*10 = 40, 10+2*3 = 16, 10*(2+3) = 50.
  _closureResults = {sum(kX, kY), square(kX), product(kX, kY), scaledSum(kX, kY)};
  const AnonymousMethodWithParameterDelegate showOuter = [](int value) {
    engine::Log::info("outter local variable is = " + std::to_string(value));
  };
  showOuter(v);
}

}  // namespace Dispatcher::Referance
