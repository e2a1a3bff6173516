/*
 * Checks what a signal does when its callbacks connect and disconnect while it is emitting, using
 * a string that records the calls in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Signal.h"

namespace engine {
namespace {

TEST(SignalTest, ACallbackRemovedDuringEmitIsNotCalledAfterItsRemoval) {
  Signal<> signal;
  std::string calls;
  // Captured by reference, because the token is known only after the second connect, which follows
  // the callback that uses it.
  Signal<>::Token second = 0;
  signal.connect([&] {
    calls += "a";
    signal.disconnect(second);
  });
  second = signal.connect([&] { calls += "b"; });
  signal.emit();
  // The first callback now disconnects a token that is already gone, which must do no harm.
  signal.emit();
  EXPECT_EQ(calls, "aa");
}

TEST(SignalTest, ACallbackMayRemoveItselfAndOneAddedDuringEmitWaitsForTheNext) {
  Signal<int> signal;
  std::string calls;
  Signal<int>::Token self = 0;
  self = signal.connect([&](int n) {
    // Appended piece by piece: gcc 12 at -O3 warns falsely (-Wrestrict) on "s" + std::to_string(n).
    calls += 's';
    calls += std::to_string(n);
    // The lambda still uses its captures after removing itself, so the signal has to keep a
    // running callback alive until it returns.
    signal.disconnect(self);
    signal.connect([&](int m) {
      calls += 'n';
      calls += std::to_string(m);
    });
  });
  signal.emit(1);
  signal.emit(2);
  EXPECT_EQ(calls, "s1n2");
  EXPECT_FALSE(signal.empty());
}

}  // namespace
}  // namespace engine
