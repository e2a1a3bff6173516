#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace Vorn {

// Named stopwatches for quick timing in logs.
class Benchmark {
 public:
  Benchmark() = delete;

  static void start(const std::string& name);
  // Logs and returns the elapsed milliseconds and forgets the name; 0 and silent for an unknown name.
  static std::int64_t stop(const std::string& name);

 private:
  static inline std::map<std::string, std::chrono::steady_clock::time_point> _table;
};

}  // namespace Vorn
