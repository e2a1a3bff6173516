#pragma once

#include <functional>
#include <memory>

namespace engine {

// A scene load or unload spread over frames. progress() runs 0..1 and is exactly 1 when done.
class AsyncOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  // Runs once when the operation finishes; at once if it already has.
  void onCompleted(std::function<void(AsyncOperation&)> callback) {
    if (_done) {
      callback(*this);
    } else {
      _completed = std::move(callback);
    }
  }

 private:
  friend class SceneRuntime;
  void finish() {
    _progress = 1.f;
    _done = true;
    if (auto callback = std::move(_completed)) callback(*this);
  }

  float _progress = 0.f;
  bool _done = false;
  std::function<void(AsyncOperation&)> _completed;
};

}  // namespace engine
