#pragma once

#include <regex>
#include <string>

namespace test {

// The saved progress a level script starts from, from its header line
// "# progress level=<N> tutorialIndex=<T>"; level 1 and tutorial index 0 when it has none.
struct ScriptProgress {
  int level = 1;
  int tutorialIndex = 0;
};

inline ScriptProgress scriptProgress(const std::string& script) {
  ScriptProgress progress;
  std::smatch m;
  if (std::regex_search(script, m, std::regex(R"(# progress level=(\d+) tutorialIndex=(\d+))"))) {
    progress.level = std::stoi(m[1]);
    progress.tutorialIndex = std::stoi(m[2]);
  }
  return progress;
}

}  // namespace test
