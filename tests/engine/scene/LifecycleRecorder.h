/*
 * Gives tests a component that writes the name of each hook it receives into a log shared by
 * several recorders, so that one list of strings shows the order of calls across objects.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneRuntime.h"

namespace enginetest {

// Components that append "<label>.<hook>" to one shared log, so a test can read the order.
struct CallLog {
  std::vector<std::string> lines;
  void add(const std::string& label, const char* hook) { lines.push_back(label + "." + hook); }
  // Leaves the log empty, so the next call returns just the lines added since this one.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};

class Recorder : public engine::Component {
 public:
  Recorder(CallLog& l, std::string name, int executionOrder = 0)
      : log(&l), label(std::move(name)), order(executionOrder) {}

  // Not owned, and may be set to null to silence the recorder, since record() checks it.
  CallLog* log;
  std::string label;
  int order;
  std::function<void(Recorder&)> onAwake;

  int executionOrder() const override { return order; }

 protected:
  void awake() override {
    record("awake");
    // Called after the line is logged because the callback may destroy this component; no member
    // is touched afterwards.
    if (onAwake) onAwake(*this);
  }
  void onEnable() override { record("enable"); }
  void onDisable() override { record("disable"); }
  void start() override { record("start"); }
  void fixedUpdate() override { record("fixed"); }
  void update() override { record("update"); }
  void lateUpdate() override { record("late"); }
  void onDestroy() override { record("destroy"); }

 private:
  void record(const char* hook) {
    if (log) log->add(label, hook);
  }
};

}  // namespace enginetest
