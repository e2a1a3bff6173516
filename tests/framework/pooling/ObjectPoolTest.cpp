/*
 * Checks a pool that lends scene objects by a pair of type numbers and calls a generator when none
 * is waiting. Objects pass between two groups, in use and available, and the tests follow them
 * through acquire and release by pointer, active state and counts.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "framework/pooling/entity/IPooledObject.h"
#include "framework/pooling/entity/ObjectPool.h"

namespace {

// Returns the same pair, 1 and 2, that the tests pass to acquire, and counts how often it was
// prepared for reuse.
struct Pooled : engine::Component, Vorn::IPooledObject {
  int reuses = 0;
  int categoryType() const override { return 1; }
  int entityType() const override { return 2; }
  void release() override {}
  void prepareForReuse() override { ++reuses; }
};

struct ObjectPoolTest : ::testing::Test {
  engine::SceneRuntime runtime;
  Vorn::ObjectPool* pool = runtime.createObject("Pool")->addComponent<Vorn::ObjectPool>();
  // Names every object "Ball"; the different names seen in the tests come from the pool.
  Vorn::ObjectPool::Generator make = [this] {
    engine::GameObject* o = runtime.createObject("Ball");
    o->addComponent<Pooled>();
    return o;
  };
};

TEST_F(ObjectPoolTest, NewObjectsAreNumberedAndReusedOnesPrepared) {
  engine::GameObject* a = pool->acquire(1, 2, make);
  engine::GameObject* b = pool->acquire(1, 2, make);
  EXPECT_TRUE(a->name().starts_with("Ball_"));
  EXPECT_NE(a->name(), b->name());
  EXPECT_EQ(pool->inUseCount(1, 2), 2u);
  pool->release(a);
  EXPECT_FALSE(a->activeSelf());
  // The waiting object is handed out again, and prepared once; its first use did not count as a
  // reuse.
  EXPECT_EQ(pool->acquire(1, 2, make), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->getComponent<Pooled>()->reuses, 1);
}

TEST_F(ObjectPoolTest, ObjectsNotInUseAreNeverTakenBack) {
  // Made by the same generator but never acquired, so both forms of release must leave it active
  // and uncounted.
  engine::GameObject* stranger = make();
  engine::GameObject* used = pool->acquire(1, 2, make);
  pool->release(stranger);
  pool->release(std::vector<engine::GameObject*>{used, stranger});
  EXPECT_EQ(pool->availableCount(1, 2), 1u);
  EXPECT_TRUE(stranger->activeSelf());
  auto three = pool->acquire(1, 2, 3, make);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0], used) << "the available one first, then two new ones";
  EXPECT_EQ(pool->inUseCount(1, 2), 3u);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedWhileWaitingIsDroppedNotHandedOut) {
  engine::GameObject* a = pool->acquire(1, 2, make);
  pool->release(a);
  // The pool still lists the object when it is destroyed, so the next acquire has to notice that,
  // log it and generate another.
  runtime.destroy(a);
  engine::Log::Capture log;
  engine::GameObject* fresh = pool->acquire(1, 2, make);
  EXPECT_TRUE(log.contains("[ObjectPool::acquire] entity is null, something is really wrong here."));
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, a);
  EXPECT_FALSE(fresh->isDestroyed());
}

}  // namespace
