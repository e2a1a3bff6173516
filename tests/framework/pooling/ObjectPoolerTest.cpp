/*
 * Checks a pooler that fills tagged pools from a template at start and lends objects out by tag.
 * An object stays in its pool's queue while in use, so the queue size is the size of the whole
 * pool. When all are out, a growing pool adds an object and a fixed one takes back the oldest. A
 * probe on each object records its notices in order, which the tests compare with active state,
 * parent and position.
 */
#include "framework/pooling/ObjectPooler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/ObjectBuilder.h"
#include "engine/services/Log.h"
#include "framework/helpers/AppConstants.h"
#include "framework/pooling/IPooledObject.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using VornCore::ObjectPooler;

// Counts the pooler's notices, in order, on the object it sits on.
class PooledProbe : public engine::Component, public VornCore::IPooledObject {
 public:
  void OnSpawn() override { notices.push_back("spawn"); }
  void OnDestroyFromPool() override { notices.push_back("back"); }
  std::vector<std::string> notices;
};

class ObjectPoolerTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so folder, types and runtime must stay above
  // assets and builder, which take them.
  ObjectPoolerTest() : assets(folder.path(), types), builder(runtime, types, assets) {
    // The template names this type as text, so it has to be registered before a pool builds
    // objects from it.
    types.add<PooledProbe>("PooledProbe");
    engine::ObjectDesc root;
    root.name = "Pooled";
    root.components.push_back({"PooledProbe", 1, true, nlohmann::json::object()});
    prefab = std::make_unique<engine::Template>(root);
  }

  ObjectPooler* makePooler(std::vector<ObjectPooler::PoolInfo> pools) {
    GameObject* object = runtime.createObject("Pooler");
    // Kept inactive until its pools are set, so that it can't start with an empty list.
    object->setActive(false);
    auto pooler = object->addComponent<ObjectPooler>();
    pooler->pools() = std::move(pools);
    object->setActive(true);
    runtime.frame(1.f / 60.f);  // start fills the pools
    return pooler;
  }
  ObjectPooler::PoolInfo info(std::string tag, int size, bool autoCreate) {
    // The pool info only refers to the template; the fixture owns it and keeps it for the whole
    // test.
    return {std::move(tag), engine::Ref<engine::Template>(prefab.get()), size, autoCreate};
  }
  // Gives a reference into the probe, so the object must carry one and still exist.
  static std::vector<std::string>& notices(GameObject* o) { return o->getComponent<PooledProbe>()->notices; }

  test::TempFolder folder;
  engine::TypeRegistry types;
  engine::SceneRuntime runtime;
  engine::AssetStore assets;
  engine::ObjectBuilder builder;
  std::unique_ptr<engine::Template> prefab;
};

TEST_F(ObjectPoolerTest, AutoCreatePoolGrowsWhenAllAreInUseAndReusesAfterTakeBack) {
  ObjectPooler* pooler = makePooler({info("Entity/Ball", 3, true)});
  auto* pool = pooler->findPool("Entity/Ball");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->queue().size(), 3u);
  std::vector<GameObject*> out;
  // Three objects were made at start, so the fourth request has to grow the pool.
  for (int i = 0; i < 4; ++i) out.push_back(pooler->SpawnFromPool("Entity/Ball", {float(i), 0.f, 0.f}));
  EXPECT_EQ(pool->queue().size(), 4u);
  std::set<GameObject*> distinct(out.begin(), out.end());
  EXPECT_EQ(distinct.size(), 4u);
  std::set<engine::ObjectId> inQueue;
  for (auto& ref : pool->queue()) inQueue.insert(ref.id());
  EXPECT_EQ(inQueue.size(), 4u) << "each object is in the queue once";
  EXPECT_EQ(out[3]->transform().position(), (engine::Vector3{3.f, 0.f, 0.f}));
  EXPECT_EQ(notices(out[3]), (std::vector<std::string>{"spawn"}));

  for (GameObject* o : out) pooler->DestroyFromPool(o);
  // All four are back, so four more requests must be met by the same objects, without a fifth.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(distinct.contains(pooler->SpawnFromPool("Entity/Ball", {})));
  EXPECT_EQ(pool->queue().size(), 4u);
}

TEST_F(ObjectPoolerTest, FixedPoolRecyclesTheOldestWithBothNotices) {
  ObjectPooler* pooler = makePooler({info("FX/Splat", 2, false)});
  GameObject* first = pooler->SpawnFromPool("FX/Splat", {});
  pooler->SpawnFromPool("FX/Splat", {});
  // Both objects are out and the pool can't grow, so the one handed out first is taken back and
  // used again. It hears "back" before its second "spawn", which lets it clean up between the two
  // uses.
  GameObject* third = pooler->SpawnFromPool("FX/Splat", {5.f, 6.f, 0.f});
  EXPECT_EQ(third, first);
  EXPECT_EQ(notices(first), (std::vector<std::string>{"spawn", "back", "spawn"}));
  EXPECT_EQ(first->transform().position(), (engine::Vector3{5.f, 6.f, 0.f}));
}

TEST_F(ObjectPoolerTest, EmptyFixedPoolAndUnknownTagGiveNone) {
  ObjectPooler* pooler = makePooler({info("FX/Smoke", 0, false)});
  engine::Log::Capture log;
  // With size 0 there is no oldest object to recycle either, so the request gives null and a log
  // line.
  EXPECT_EQ(pooler->SpawnFromPool("FX/Smoke", {}), nullptr);
  EXPECT_TRUE(log.contains("the pool has no objects and does not grow"));
  EXPECT_EQ(pooler->SpawnFromPool("No/Such", {}), nullptr);
  // The typed version must cope with the missing object before it looks for the component.
  EXPECT_EQ(pooler->SpawnFromPool<PooledProbe>("No/Such", {}), nullptr);
}

TEST_F(ObjectPoolerTest, TakeBackReparentsUnderThePoolerKeepingTheWorldPosition) {
  ObjectPooler* pooler = makePooler({info("Entity/Ball", 1, true)});
  GameObject* holder = runtime.createObject("Holder");
  holder->transform().setPosition({10.f, 0.f, 0.f});
  PooledProbe* probe = pooler->SpawnFromPool<PooledProbe>("Entity/Ball", {12.f, 1.f, 0.f}, std::nullopt,
                                                           &holder->transform());
  ASSERT_NE(probe, nullptr);
  GameObject& ball = probe->gameObject();
  EXPECT_EQ(ball.transform().parent(), &holder->transform());
  pooler->DestroyFromPool(&ball);
  EXPECT_FALSE(ball.activeSelf());
  EXPECT_EQ(ball.transform().parent(), &pooler->transform());
  // The ball was 2 from the holder at x = 10. Keeping that local offset under the new parent would
  // move it; the world position 12 is what has to stay.
  EXPECT_EQ(ball.transform().position(), (engine::Vector3{12.f, 1.f, 0.f}));
  EXPECT_EQ(probe->notices, (std::vector<std::string>{"spawn", "back"}));
}

TEST_F(ObjectPoolerTest, SceneLoadTrimsTheBallPoolBackToItsInitialSize) {
  ObjectPooler* pooler = makePooler({info(std::string(Entity::Ball), 2, true)});
  auto* pool = pooler->findPool(Entity::Ball);
  std::vector<GameObject*> out;
  // Four requests to a pool that began with two make it grow by two.
  for (int i = 0; i < 4; ++i) out.push_back(pooler->SpawnFromPool(Entity::Ball, {}));
  ASSERT_EQ(pool->queue().size(), 4u);
  engine::Scene empty(99, "Loaded");
  // No scene is really loaded: the pooler listens to this signal, and sending it is enough to
  // start the trimming.
  runtime.sceneLoaded().emit(empty, engine::LoadSceneMode::Additive);
  EXPECT_EQ(pool->queue().size(), 2u);
  // Holds for the two objects dropped from the queue as well as for the two that stay.
  for (GameObject* o : out) EXPECT_FALSE(o->activeSelf());
  // The two least recently handed out were taken back with their notice; the rest only deactivated.
  EXPECT_EQ(notices(out[0]).back(), "back");
  EXPECT_EQ(notices(out[1]).back(), "back");
  EXPECT_EQ(notices(out[3]).back(), "spawn");
}

TEST_F(ObjectPoolerTest, DelayedTakeBackWaitsOnScaledTime) {
  ObjectPooler* pooler = makePooler({info("FX/Splat", 1, true)});
  GameObject* splat = pooler->SpawnFromPool("FX/Splat", {});
  // The delay is 0.1 seconds and a frame here is 0.05, so one frame is too early.
  pooler->DestroyFromPool(splat, 0.1f);
  runtime.frame(0.05f);
  EXPECT_TRUE(splat->activeSelf());
  // Four more frames bring the total to 0.25 seconds, well past the delay, so the test doesn't
  // depend on the exact frame of the take-back.
  for (int i = 0; i < 4; ++i) runtime.frame(0.05f);
  EXPECT_FALSE(splat->activeSelf());
}

}  // namespace
