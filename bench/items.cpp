// A drill digging a 10-unit tunnel through a 10 x 20 terrain under 300 resting balls: per physics
// step, the tool's sweep (clip and block rebuild) plus the Box2D step, against the raw polygon
// differences of the same clips plus a raw Box2D step of the same balls on the same edges. Every
// iteration starts both sides from the same fresh start and runs them in turn: engine_ms and
// raw_ms per dig, their ratio, and each side's contacts at the end.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <polyclipping/clipper.hpp>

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

engine::Vector2 ballPosition(int i) { return {0.4f + float(i % 25) * 0.37f, 20.3f + float(i / 25) * 0.34f}; }

struct World {
  engine::SceneRuntime runtime;
  engine::Physics2D physics{runtime};
  DestructibleTerrain* terrain = nullptr;
  engine::GameObject* drill = nullptr;
  VornCore::ClipShapes clips;
  VornCore::DrillFlight flight;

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
    for (int i = 0; i < kBalls; ++i) {
      engine::GameObject* ball = runtime.createObject("Ball");
      ball->setLayer(14);
      engine::Vector2 p = ballPosition(i);
      ball->transform().setPosition({p.x, p.y, 0.f});
      ball->addComponent<engine::CircleCollider2D>()->setRadius(kBallRadius);
      ball->addComponent<engine::Rigidbody2D>();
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

// The clips of each step of a dig.
using Recorded = std::vector<std::vector<bench::RecordedClip>>;

// The tool's own step until it arrives; returns the steps.
int dig(World& w, Recorded* rec) {
  int steps = 0;
  bool arrived = false;
  while (!arrived) {
    if (rec) {
      // The same sweep the step below makes, measured before it clips.
      w.clips.updatePrevPositions();
      engine::Vector3 p = w.drill->transform().position();
      w.drill->transform().setPosition(p + engine::Vector3{0.f, 0.2f, 0.f});
      w.clips.forceBuildVertices();
      std::vector<bench::RecordedClip>& step = rec->emplace_back();
      for (const auto& c : w.clips.automatic()) step.push_back(bench::record(*w.terrain, *c));
      w.drill->transform().setPosition(p);
    }
    arrived = w.flight.step(w.drill->transform(), 10.f, kStep, w.clips, "Drill");
    w.physics.physicsStep(kStep);
    ++steps;
  }
  return steps;
}

// The same balls on the terrain's outlines as chains, in a bare Box2D world.
std::unique_ptr<b2World> rawWorld(const World& w) {
  auto world = std::make_unique<b2World>(b2Vec2(0.f, -9.81f));
  b2BodyDef ground;
  b2Body* g = world->CreateBody(&ground);
  for (const auto& block : w.terrain->blocks())
    for (const auto& polygon : block->Polygons()) {
      std::vector<b2Vec2> points;
      for (const auto& p : polygon) points.emplace_back(float(p.X) / 1e5f, float(p.Y) / 1e5f);
      if (points.size() < 3) continue;
      b2ChainShape chain;
      chain.CreateLoop(points.data(), int(points.size()));
      g->CreateFixture(&chain, 0.f);
    }
  for (int i = 0; i < kBalls; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    engine::Vector2 p = ballPosition(i);
    def.position.Set(p.x, p.y);
    b2CircleShape circle;
    circle.m_radius = kBallRadius;
    world->CreateBody(&def)->CreateFixture(&circle, 1.f);
  }
  for (int i = 0; i < 150; ++i) world->Step(kStep, 8, 3);
  return world;
}

void DrillTunnel(benchmark::State& state) {
  // The clips a dig makes, the same from every fresh start.
  Recorded clips;
  {
    World w;
    dig(w, &clips);
  }
  bench::SideBySide timing;
  int steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<World>();
    std::unique_ptr<b2World> raw = rawWorld(*w);
    state.ResumeTiming();
    timing.engine([&] { steps = dig(*w, nullptr); });
    timing.raw([&] {
      for (const std::vector<bench::RecordedClip>& step : clips) {
        for (const bench::RecordedClip& clip : step) bench::replay(clip);
        raw->Step(kStep, 8, 3);
      }
    });
    state.PauseTiming();
    state.counters["engine_contacts"] = w->physics.world().world.GetContactCount();
    state.counters["raw_contacts"] = raw->GetContactCount();
    w.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = steps;
  timing.report(state, benchmark::kMillisecond);
}

BENCHMARK(DrillTunnel)->Name("DrillTunnel300Balls")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
