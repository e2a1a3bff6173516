// A drill digging a 10-unit tunnel through a 10 x 20 terrain under 300 resting balls: per physics
// step, the tool's sweep (clip and block rebuild) plus the Box2D step, against the raw polygon
// differences of the same clips, the raw edge bodies made again from the edges our terrain ended
// each step with, plus a raw Box2D step of the same balls. Every iteration starts both sides from
// the same fresh start and runs them in turn: engine_ms and raw_ms per dig, their ratio, each
// side's contacts at the end, and apart_m, the farthest a ball lies from its raw twin then.
// The two sides step the same world: the same edges made in the same order, the same balls made
// the same way, so both end with the same contacts and apart_m reads 0. They differ in how a cut
// reaches the edges: the raw side makes each changed edge body whole again, ours replaces only
// the fixtures that changed and wakes the bodies near them.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <polyclipping/clipper.hpp>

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
#include "engine/time/Time.h"
#include "game/camera/DynamicCameraData.h"
#include "game/items/ClipShapes.h"
#include "game/items/DrillFlight.h"
#include "game/terrain/AwakeRectClipper.h"
#include "game/terrain/DestructibleTerrain.h"
#include "RawTerrain.h"
#include "SideBySide.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kBalls = 300;
constexpr float kBallRadius = 0.16f;

// Rows of 25, twelve for 300 balls. Ball 26 is the second of the second row: x = 0.4 + 0.37 =
// 0.77, y = 20.3 + 0.34 = 20.64. Both spacings exceed the diameter of 0.32 and the lowest balls
// start just above the terrain's top at 20, so nothing overlaps at the start.
engine::Vector2 ballPosition(int i) { return {0.4f + float(i % 25) * 0.37f, 20.3f + float(i / 25) * 0.34f}; }

struct World {
  engine::SceneRuntime runtime;
  engine::Physics2D physics{runtime};
  DestructibleTerrain* terrain = nullptr;
  engine::GameObject* drill = nullptr;
  VornCore::ClipShapes clips;
  VornCore::DrillFlight flight;
  std::vector<engine::Rigidbody2D*> balls;

  World() {
    {
      engine::SceneRuntime::ActivationBatch batch(runtime);
      engine::GameObject* o = runtime.createObject("Terrain");
      o->addComponent<VornCore::DynamicCameraData>();
      terrain = o->addComponent<DestructibleTerrain>();
      terrain->resolutionX = 10;
      terrain->resolutionY = 20;
      terrain->simplifyEpsilonPercent = 1.f;
    }
    terrain->initialize();
    // Each ball built in one batch, so its collider is made once, on its body, at its radius, as
    // the raw twin's is.
    for (int i = 0; i < kBalls; ++i) {
      engine::SceneRuntime::ActivationBatch batch(runtime);
      engine::GameObject* ball = runtime.createObject("Ball");
      ball->setLayer(14);
      engine::Vector2 p = ballPosition(i);
      ball->transform().setPosition({p.x, p.y, 0.f});
      balls.push_back(ball->addComponent<engine::Rigidbody2D>());
      ball->addComponent<engine::CircleCollider2D>()->setRadius(kBallRadius);
    }
    // Let the balls come to rest on the terrain's top.
    for (int i = 0; i < 150; ++i) physics.physicsStep(kStep);
    drill = runtime.createObject("Drill");
    drill->transform().setPosition({5.f, -0.5f, 0.f});
    engine::GameObject* head = runtime.createObject("Head", &drill->transform());
    head->transform().setLocalPosition({0.f, 0.3f, 0.f});
    auto rect = head->addComponent<VornCore::AwakeRectClipper>();
    rect->setSize(0.6f, 0.4f);
    clips.collect(*drill);
    clips.initialize(*terrain);
    flight.begin(drill->transform(), {5.f, 9.5f, 0.f}, nullptr, clips, nullptr);
  }
};

// What a dig did at each step, for the raw side to do again: the differences of its clips (the
// blocks' polygons before they were cut) and the edge bodies that changed in our world after it.
struct Recording {
  bench::RawEdges mirror;                       // what our edges were at the last step
  std::vector<bench::RawEdges::Change> ground;  // the untouched ground's edges
  std::vector<std::vector<bench::RecordedClip>> clips;
  std::vector<std::vector<bench::RawEdges::Change>> edges;
};

// The tool's own step until it arrives; returns the steps.
int dig(World& w, Recording* rec) {
  int steps = 0;
  bool arrived = false;
  while (!arrived) {
    if (rec) {
      // The same sweep the step below makes, measured before it clips.
      w.clips.updatePrevPositions();
      engine::Vector3 p = w.drill->transform().position();
      w.drill->transform().setPosition(p + engine::Vector3{0.f, 0.2f, 0.f});
      w.clips.forceBuildVertices();
      std::vector<bench::RecordedClip>& step = rec->clips.emplace_back();
      for (const auto& c : w.clips.automatic()) step.push_back(bench::record(*w.terrain, *c));
      w.drill->transform().setPosition(p);
    }
    arrived = w.flight.step(w.drill->transform(), 10.f, kStep, w.clips, "Drill");
    w.physics.physicsStep(kStep);
    if (rec) rec->edges.push_back(rec->mirror.changes(w.physics.world().world));
    ++steps;
  }
  return steps;
}

// The same balls on the same edges in a bare Box2D world, settled as ours were.
struct RawSide {
  b2World world{b2Vec2(0.f, -9.81f)};
  bench::RawEdges edges;
  std::vector<b2Body*> balls;

  explicit RawSide(const Recording& rec) {
    edges.apply(world, rec.ground);
    for (int i = 0; i < kBalls; ++i) {
      engine::Vector2 p = ballPosition(i);
      balls.push_back(bench::addRawBall(world, b2Vec2(p.x, p.y), kBallRadius));
    }
    for (int i = 0; i < 150; ++i) step();
  }
  void step() { world.Step(kStep, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations); }

  // How far the farthest ball lies from its twin in ours.
  float apart(const World& ours) const {
    float most = 0.f;
    for (std::size_t i = 0; i < balls.size(); ++i) {
      engine::Vector2 e = ours.balls[i]->position();
      b2Vec2 r = balls[i]->GetPosition();
      most = std::max(most, std::hypot(e.x - r.x, e.y - r.y));
    }
    return most;
  }
};

void DrillTunnel(benchmark::State& state) {
  // What a dig does, the same from every fresh start.
  Recording rec;
  {
    World w;
    rec.ground = rec.mirror.changes(w.physics.world().world);
    dig(w, &rec);
  }
  bench::SideBySide timing;
  int steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<World>();
    auto raw = std::make_unique<RawSide>(rec);
    state.ResumeTiming();
    timing.engine([&] { steps = dig(*w, nullptr); });
    timing.raw([&] {
      for (std::size_t i = 0; i < rec.clips.size(); ++i) {
        for (const bench::RecordedClip& clip : rec.clips[i]) bench::replay(clip);
        raw->edges.apply(raw->world, rec.edges[i]);
        raw->step();
      }
    });
    state.PauseTiming();
    state.counters["engine_contacts"] = w->physics.world().world.GetContactCount();
    state.counters["raw_contacts"] = raw->world.GetContactCount();
    state.counters["apart_m"] = raw->apart(*w);
    w.reset();
    raw.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = steps;
  timing.report(state, benchmark::kMillisecond);
}

BENCHMARK(DrillTunnel)->Name("DrillTunnel300Balls")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
