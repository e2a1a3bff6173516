#pragma once

// The two sides of a comparison, our engine and the raw libraries under it, run in turn and
// timed apart, so both figures come from the same moment of the same run: raw and engine time
// per iteration and their ratio, engine/raw.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

class SideBySide {
 public:
  template <class F>
  void raw(F&& f) {
    _raw += microseconds(f);
  }
  template <class F>
  void engine(F&& f) {
    _engine += microseconds(f);
  }

  // raw_us and engine_us, or raw_ms and engine_ms for kMillisecond, and engine/raw.
  void report(benchmark::State& state, benchmark::TimeUnit unit) const {
    const bool ms = unit == benchmark::kMillisecond;
    const double perIteration = (ms ? 1e-3 : 1.0) / double(state.iterations());
    const std::string suffix = ms ? "_ms" : "_us";
    state.counters["raw" + suffix] = _raw * perIteration;
    state.counters["engine" + suffix] = _engine * perIteration;
    state.counters["engine/raw"] = _engine / _raw;
  }

 private:
  template <class F>
  static double microseconds(F& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }

  double _raw = 0.0;  // microseconds
  double _engine = 0.0;
};

}  // namespace bench
