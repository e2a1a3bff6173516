// Contact relays propagate one event per ball contact: 10,000 through a three-level hierarchy.
#include <benchmark/benchmark.h>

#include "engine/scene/SceneRuntime.h"
#include "framework/events/Dispatcher.h"
#include "framework/extensions/VornExtensions.h"

namespace {

constexpr Vorn::EventKey<int> kContact{"BENCH_CONTACT"};

struct Listener : engine::Component {
  // Needs 64 bits: the values 0 to 9999 sum to 49,995,000 for each benchmark iteration, which
  // would overflow a 32-bit int in the 43rd.
  long long sum = 0;
  void onContact(engine::Object*, Vorn::Event<int>& e) { sum += e.data(); }
  void onEnable() override { Vorn::VornExtensions::addListener(this, kContact, &Listener::onContact); }
};

struct Relay : engine::Component {
  void raise(int value) {
    Vorn::Event<int> e(kContact, value);
    Vorn::VornExtensions::propagateEvent(this, e);
  }
};

void BM_Propagate10k(benchmark::State& state) {
  engine::SceneRuntime runtime;
  runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
  // Grandparent and child listen; the parent between them does not.
  auto grandparent = runtime.createObject("Door")->addComponent<Listener>();
  engine::GameObject* parent = runtime.createObject("Body", &grandparent->transform());
  engine::GameObject* child = runtime.createObject("Collider", &parent->transform());
  child->addComponent<Listener>();
  // The relay sits on the deepest object, next to a listener, so each event starts at the bottom
  // of the three levels.
  auto relay = child->addComponent<Relay>();
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) relay->raise(i);
  }
  // Reading the sum here keeps the listeners' work observable, so the compiler can't drop it.
  benchmark::DoNotOptimize(grandparent->sum);
  // One iteration raises 10,000 events, so the reported rate is per event, not per iteration.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Propagate10k)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
