/*
 * Keeps start times by name in one shared map. start adds an entry, and stop takes it out again
 * and turns the steady-clock difference into a log line and a millisecond count.
 */
#include "framework/helpers/Benchmark.h"

#include <cstdio>

#include "engine/services/Log.h"

namespace Vorn {

void Benchmark::start(const std::string& name) {
  // emplace leaves an existing entry alone, so a second start under a running name only logs and
  // the first start time still counts.
  if (!_table.emplace(name, std::chrono::steady_clock::now()).second)
    engine::Log::info("[Benchmark::start] Performance watcher with name " + name + " already exist.");
}

std::int64_t Benchmark::stop(const std::string& name) {
  auto it = _table.find(name);
  if (it == _table.end()) return 0;
  auto elapsed = std::chrono::steady_clock::now() - it->second;
  _table.erase(it);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  // Ticks of 100 ns.
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100;
  char seconds[32];
  std::snprintf(seconds, sizeof(seconds), "%.2f", double(ms / 1000));
  engine::Log::info("[Benchmark::" + name + "] Elapsed Time: " + seconds + "s " + std::to_string(ms) +
                    "ms tick: " + std::to_string(ticks));
  return ms;
}

}  // namespace Vorn
