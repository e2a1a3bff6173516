// The engine's 2D physics step against a raw Box2D world holding the same bodies and shapes.
// Each benchmark keeps both worlds and steps them in turn, so the two figures come from the same
// moment of the same run: raw_us and engine_us per step, and their ratio. The engine's balls are
// the game's: each carries the game's Ball, whose contact receiver hears the gates it enters.
// The box piles and the 500-ball terrain piles are exact twins (apart_m, the farthest a ball of
// one lies from its twin after the settling, reads 0). The 1,000-ball terrain piles are not: their
// balls end up to about 0.24 m from their twins, a difference not tracked down yet.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Box2DWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/balls/Ball.h"
#include "game/camera/DynamicCameraData.h"
#include "game/terrain/AwakeRectClipper.h"
#include "game/terrain/BaseClipper.h"
#include "game/terrain/DestructibleTerrain.h"
#include "RawTerrain.h"
#include "SideBySide.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr float kBallRadius = 0.12f;
// Read from a default-constructed material, so the raw side follows if the engine's default
// changes.
const float kFriction = engine::PhysicsMaterial2D{}.friction;

enum class Ground { Box, Terrain };

// The raw side: the same gravity, iterations, shapes, friction and masses as the engine gives.
struct RawWorld {
  b2World world{b2Vec2(0.f, -9.81f)};
  std::vector<b2Body*> balls;

  void addStatic(const b2Shape& shape) {
    b2BodyDef def;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = kFriction;
    world.CreateBody(&def)->CreateFixture(&fixture);
  }
  void addBox(engine::Vector2 center, engine::Vector2 size) {
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, b2Vec2(center.x, center.y), 0.f);
    addStatic(box);
  }
  void addBall(engine::Vector2 at) { balls.push_back(bench::addRawBall(world, b2Vec2(at.x, at.y), kBallRadius)); }
  void step() { world.Step(kStep, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations); }
  void wakeAll() {
    for (b2Body* b : balls) b->SetAwake(true);
  }
};

// The engine side, a scene as the game builds it.
struct EngineWorld {
  engine::SceneRuntime runtime;
  engine::Physics2D physics{runtime};
  std::vector<engine::Rigidbody2D*> balls;
  DestructibleTerrain* terrain = nullptr;

  void addBox(engine::Vector2 center, engine::Vector2 size) {
    engine::GameObject* o = runtime.createObject("Wall");
    o->transform().setPosition({center.x, center.y, 0.f});
    o->addComponent<engine::BoxCollider2D>()->setSize(size);
  }
  // Built in one batch, so its collider is made once, at its radius, as the raw twin's is.
  void addBall(engine::Vector2 at) {
    engine::SceneRuntime::ActivationBatch batch(runtime);
    engine::GameObject* o = runtime.createObject("Ball");
    o->transform().setPosition({at.x, at.y, 0.f});
    balls.push_back(o->addComponent<engine::Rigidbody2D>());
    o->addComponent<engine::CircleCollider2D>()->setRadius(kBallRadius);
    o->addComponent<VornCore::Ball>();
  }
  // A 20 x 12 terrain with a 16 x 9 cavity cut from its top, walls and floor left standing.
  void addTerrain() {
    {
      engine::SceneRuntime::ActivationBatch batch(runtime);
      engine::GameObject* o = runtime.createObject("Terrain");
      o->addComponent<VornCore::DynamicCameraData>();
      terrain = o->addComponent<DestructibleTerrain>();
      terrain->resolutionX = 20;
      terrain->resolutionY = 12;
      terrain->simplifyEpsilonPercent = 1.f;
    }
    terrain->initialize();
    engine::GameObject* cut = runtime.createObject("Cavity");
    cut->transform().setPosition({10.f, 7.5f, 0.f});
    auto rect = cut->addComponent<VornCore::AwakeRectClipper>();
    rect->setSize(16.f, 9.f);
    rect->initialize(*terrain);
    rect->forceBuildVertices();
    rect->clip();
  }
  void step() { physics.physicsStep(kStep); }
  void wakeAll() {
    for (engine::Rigidbody2D* b : balls) b->wakeUp();
  }
};

// Both worlds with the same pile, settled.
struct Pile {
  RawWorld raw;
  EngineWorld engine;
  bench::RawEdges edges;  // the raw twin of the terrain's edges

  Pile(int count, Ground ground) {
    float left = 0.f, width = 0.f, bottom = 0.f;
    if (ground == Ground::Box) {
      left = -6.f, width = 12.f, bottom = 0.f;
      for (auto [center, size] : {std::pair{engine::Vector2{0.f, -0.5f}, engine::Vector2{14.f, 1.f}},
                                  std::pair{engine::Vector2{-6.5f, 8.f}, engine::Vector2{1.f, 18.f}},
                                  std::pair{engine::Vector2{6.5f, 8.f}, engine::Vector2{1.f, 18.f}}}) {
        raw.addBox(center, size);
        engine.addBox(center, size);
      }
    } else {
      engine.addTerrain();
      edges.apply(raw.world, edges.changes(engine.physics.world().world));
      left = 2.2f, width = 15.6f, bottom = 3.2f;
    }
    const int perRow = int(width / (2.f * kBallRadius + 0.02f));
    for (int i = 0; i < count; ++i) {
      engine::Vector2 at{left + kBallRadius + 0.01f + float(i % perRow) * (2.f * kBallRadius + 0.02f) + 0.01f * float((i / perRow) % 2),
                         bottom + kBallRadius + 0.05f + float(i / perRow) * (2.f * kBallRadius + 0.02f)};
      raw.addBall(at);
      engine.addBall(at);
    }
    for (int i = 0; i < 600; ++i) {
      raw.step();
      engine.step();
    }
  }

  // How far the farthest ball lies from its twin.
  float apart() const {
    float most = 0.f;
    for (std::size_t i = 0; i < raw.balls.size(); ++i) {
      engine::Vector2 e = engine.balls[i]->position();
      b2Vec2 r = raw.balls[i]->GetPosition();
      most = std::max(most, std::hypot(e.x - r.x, e.y - r.y));
    }
    return most;
  }

  // Puts both piles to sleep the way Box2D would, after the settling.
  void sleepAll() {
    for (b2Body* b : raw.balls) b->SetAwake(false);
    for (engine::Rigidbody2D* b : engine.balls) b->sleep();
  }
};

void report(benchmark::State& state, const Pile& pile, const bench::SideBySide& timing) {
  state.counters["apart_m"] = pile.apart();
  timing.report(state, benchmark::kMicrosecond);
}

// Steps raw, then engine, every iteration; the reported time is the pair.
void Resting(benchmark::State& state, Ground ground, bool awake) {
  Pile pile(int(state.range(0)), ground);
  if (!awake) pile.sleepAll();
  bench::SideBySide timing;
  for (auto _ : state) {
    timing.raw([&] {
      if (awake) pile.raw.wakeAll();
      pile.raw.step();
    });
    timing.engine([&] {
      if (awake) pile.engine.wakeAll();
      pile.engine.step();
    });
  }
  report(state, pile, timing);
}

// A drill cutting through the pile's floor from one wall of the hall to the other, into fresh
// ground every step, the balls above dropping into its trench. The raw side does the same
// Clipper work (the differences recorded from our terrain before each cut) and makes the edge
// bodies that changed again, from the edges our terrain ended with, then steps the same pile.
// One pass: kDrillSteps iterations.
constexpr int kDrillSteps = 220;

void DrillUnderPile(benchmark::State& state) {
  Pile pile(int(state.range(0)), Ground::Terrain);
  EngineWorld& e = pile.engine;
  engine::GameObject* o = e.runtime.createObject("Drill");
  constexpr float kFloor = 3.f, kSpeed = 4.f;
  float x = 2.5f;
  o->transform().setPosition({x, kFloor, 0.f});
  o->transform().setRotation(engine::Quaternion::angleAxis(-90.f, engine::Vector3::forward()));
  auto drill = o->addComponent<VornCore::BaseClipper>();
  drill->initialize(*e.terrain);
  drill->setMovementPhase(VornCore::MovementPhase::Moved);
  bench::SideBySide timing;
  for (auto _ : state) {
    x += kSpeed * kStep;
    timing.engine([&] {
      e.wakeAll();
      drill->updatePrevPositionWS();
      o->transform().setPosition({x, kFloor, 0.f});
      drill->forceBuildVertices();
    });
    const bench::RecordedClip cut = bench::record(*e.terrain, *drill);
    timing.engine([&] {
      drill->clip();
      e.step();
    });
    const std::vector<bench::RawEdges::Change> changed = pile.edges.changes(e.physics.world().world);
    timing.raw([&] {
      bench::replay(cut);
      pile.edges.apply(pile.raw.world, changed);
      pile.raw.wakeAll();
      pile.raw.step();
    });
  }
  report(state, pile, timing);
}

// BENCHMARK registers functions that take only the state, so these wrappers fix the ground and the
// wakefulness.
void BoxAwake(benchmark::State& state) { Resting(state, Ground::Box, true); }
void BoxAsleep(benchmark::State& state) { Resting(state, Ground::Box, false); }
void TerrainAwake(benchmark::State& state) { Resting(state, Ground::Terrain, true); }
void TerrainAsleep(benchmark::State& state) { Resting(state, Ground::Terrain, false); }

BENCHMARK(BoxAwake)->Name("RestingBalls/Box/Awake")->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoxAsleep)->Name("RestingBalls/Box/Asleep")->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TerrainAwake)->Name("RestingBalls/Terrain/Awake")->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TerrainAsleep)->Name("RestingBalls/Terrain/Asleep")->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrillUnderPile)->Name("DrillUnderPile")->Arg(500)->Iterations(kDrillSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
