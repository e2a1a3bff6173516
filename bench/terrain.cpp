// Per-clip cost of the terrain pipeline against the raw polygon differences it runs.
#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <random>
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/camera/DynamicCameraData.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "game/terrain/BaseClipper.h"
#include "game/terrain/DestructibleTerrain.h"

namespace {

// Physics takes the runtime by reference, so it is declared after it: built second, destroyed
// first. The terrain pointer is not owned here; its component hangs on an object made by the
// runtime.
struct World {
  engine::SceneRuntime runtime;
  engine::Physics2D physics{runtime};
  DestructibleTerrain* terrain = nullptr;
  World() {
    {
      // The inner scope closes the batch once both components exist, so initialize() runs only
      // after it has ended.
      engine::SceneRuntime::ActivationBatch batch(runtime);
      engine::GameObject* o = runtime.createObject("Terrain");
      o->addComponent<VornCore::DynamicCameraData>();
      terrain = o->addComponent<DestructibleTerrain>();
      terrain->simplifyEpsilonPercent = 1.f;
    }
    terrain->initialize();
  }
};

// Runs a scenario, optionally recording the inputs of each library call.
struct Recorded {
  // Parallel lists: subjects[i] holds one block's polygons and clips[i] the outline cut from them,
  // so both grow together.
  std::vector<ClipperLib::Paths> subjects;
  std::vector<ClipperLib::Path> clips;
};

// Must run before clip(), because it copies each touched block's polygons as they stand before the
// cut.
void record(World& w, IClip& clip, Recorded& rec) {
  DestructibleTerrain& t = *w.terrain;
  ClipBounds b = clip.GetBounds();
  // Clamps the bounds to blocks 0 to 9 on each axis: bounds from 8.8 to 10.8 visit columns 8 and
  // 9. The overlap test, made at the block's centre, then drops blocks inside the bounds that the
  // shape misses.
  for (int x = std::max(0, int(b.lowerPoint.x)); x <= std::min(9, int(b.upperPoint.x)); ++x)
    for (int y = std::max(0, int(b.lowerPoint.y)); y <= std::min(9, int(b.upperPoint.y)); ++y)
      if (clip.CheckBlockOverlapping({x + 0.5f, y + 0.5f}, 1.f)) {
        rec.subjects.push_back(t.block(x, y)->Polygons());
        rec.clips.push_back(clip.GetVertices());
      }
}

// The drill: a Moved sweep from the top to the bottom at 10 units/s, 0.02 s steps.
int drill(World& w, Recorded* rec) {
  engine::GameObject* o = w.runtime.createObject("Drill");
  o->transform().setPosition({5.f, 10.5f, 0.f});
  auto shape = o->addComponent<VornCore::BaseClipper>();
  shape->initialize(*w.terrain);
  shape->setMovementPhase(VornCore::MovementPhase::Moved);
  int clips = 0;
  // 10 units/s times 0.02 s gives 0.2 units a step, so the 11 units from 10.5 to -0.5 take about
  // 55 clips.
  for (float y = 10.5f; y > -0.5f; y -= 0.2f, ++clips) {
    // The old position is stored before the move and the vertices are rebuilt after it, so the
    // outline belongs to this step when it is recorded and clipped.
    shape->updatePrevPositionWS();
    o->transform().setPosition({5.f, y - 0.2f, 0.f});
    shape->forceBuildVertices();
    if (rec) record(w, *shape, *rec);
    shape->clip();
    w.physics.physicsStep(0.02f);  // the game clips once per physics step
  }
  return clips;
}

int circles(World& w, Recorded* rec) {
  // The fixed seed repeats the same circles in each run, which keeps the pipeline and raw timings
  // comparable. Draws come in the order x, y, radius; changing it changes the scenario.
  std::mt19937 random(42);
  std::uniform_real_distribution<float> pos(0.f, 10.f), radius(0.3f, 1.5f);
  engine::GameObject* o = w.runtime.createObject("Circle");
  auto shape = o->addComponent<AwakeCircleClipper>();
  shape->initialize(*w.terrain);
  for (int i = 0; i < 300; ++i) {
    o->transform().setPosition({pos(random), pos(random), 0.f});
    shape->setRadius(radius(random));
    if (rec) record(w, *shape, *rec);
    shape->clip();
    w.physics.physicsStep(0.02f);
  }
  return 300;
}

template <int (*Scenario)(World&, Recorded*)>
void Pipeline(benchmark::State& state) {
  int clips = 0;
  for (auto _ : state) {
    // Each iteration needs a fresh world, since the scenario cuts the terrain away. Building and
    // destroying it is left out of the time; creating the shape and stepping the physics are
    // included.
    state.PauseTiming();
    auto w = std::make_unique<World>();
    state.ResumeTiming();
    clips = Scenario(*w, nullptr);
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  state.counters["clips"] = clips;  // time per clip = Time / clips
}

template <int (*Scenario)(World&, Recorded*)>
void RawDifferences(benchmark::State& state) {
  Recorded rec;
  World w;
  // Runs the whole scenario once outside the timed loop, so later subjects already carry the
  // earlier cuts.
  int clips = Scenario(w, &rec);
  for (auto _ : state)
    for (std::size_t i = 0; i < rec.subjects.size(); ++i) {
      // A Clipper gathers the paths added to it, so each pair gets its own; its setup counts
      // towards the time.
      ClipperLib::Clipper c;
      c.AddPaths(rec.subjects[i], ClipperLib::ptSubject, true);
      c.AddPath(rec.clips[i], ClipperLib::ptClip, true);
      ClipperLib::Paths solution;
      c.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
      benchmark::DoNotOptimize(solution);
    }
  state.counters["clips"] = clips;  // time per clip = Time / clips
  // Differs from clips, as one clip may touch several blocks or none.
  state.counters["block_differences"] = double(rec.subjects.size());
}

BENCHMARK(Pipeline<drill>)->Name("DrillSweep/Pipeline")->Unit(benchmark::kMillisecond);
BENCHMARK(RawDifferences<drill>)->Name("DrillSweep/RawDifferences")->Unit(benchmark::kMillisecond);
BENCHMARK(Pipeline<circles>)->Name("Circles300/Pipeline")->Unit(benchmark::kMillisecond);
BENCHMARK(RawDifferences<circles>)->Name("Circles300/RawDifferences")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
