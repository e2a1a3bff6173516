/*
 * Checks that the current instance is the newest binding still alive, first with a plain struct
 * and then with whole scene runtimes, when bindings end in either order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/ScopedBinding.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

struct Service {
  int id = 0;
};
using Binding = ScopedBinding<Service>;

TEST(ScopedBindingTest, TheNewestLiveBindingIsCurrentWhateverOrderBindingsEndIn) {
  Service a{1}, b{2};
  for (bool aEndsFirst : {true, false}) {
    SCOPED_TRACE(aEndsFirst ? "A ends first" : "B ends first");
    // An optional lets each binding be ended by reset() at a chosen moment; as plain locals they
    // would always end in reverse order.
    std::optional<Binding> bindA(std::in_place, &a);
    EXPECT_EQ(Binding::current(), &a);
    std::optional<Binding> bindB(std::in_place, &b);
    EXPECT_EQ(Binding::current(), &b);
    (aEndsFirst ? bindA : bindB).reset();
    EXPECT_EQ(Binding::current(), aEndsFirst ? &b : &a);
    (aEndsFirst ? bindB : bindA).reset();
    EXPECT_EQ(Binding::current(), nullptr);
  }
}

TEST(ScopedBindingTest, BindingNullBindsNothing) {
  Service a;
  Binding bindA(&a);
  {
    // A null binding must not hide the one below it, neither while it lives nor when it ends.
    Binding none(nullptr);
    EXPECT_EQ(Binding::current(), &a);
  }
  EXPECT_EQ(Binding::current(), &a);
}

TEST(ScopedBindingTest, RuntimesTornDownOutOfOrderLeaveNoneCurrent) {
  auto a = std::make_unique<SceneRuntime>();
  auto b = std::make_unique<SceneRuntime>();
  EXPECT_EQ(&SceneRuntime::current(), b.get());
  // The older runtime goes first here, which must leave the newer one current.
  a.reset();
  ASSERT_TRUE(SceneRuntime::hasCurrent());
  EXPECT_EQ(&SceneRuntime::current(), b.get());
  b.reset();
  EXPECT_FALSE(SceneRuntime::hasCurrent());
}

}  // namespace
}  // namespace engine
