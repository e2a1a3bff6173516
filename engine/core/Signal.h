#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks. emit() runs over a snapshot: a callback added during emit is not called
// in that emit, one removed during emit is not called after its removal. A callback may remove
// itself while it runs: it is only marked, and freed once no emit holds it.
template <class... Args>
class Signal {
 public:
  using Token = int;

  Token connect(std::function<void(Args...)> callback) {
    _slots.push_back({++_lastToken, std::make_shared<Callback>(Callback{std::move(callback)})});
    return _lastToken;
  }

  void disconnect(Token token) {
    std::erase_if(_slots, [&](const Slot& s) {
      if (s.token != token) return false;
      s.callback->connected = false;
      return true;
    });
  }

  void emit(Args... args) {
    auto snapshot = _slots;
    for (const Slot& s : snapshot)
      if (s.callback->connected) s.callback->call(args...);
  }

  bool empty() const { return _slots.empty(); }

 private:
  struct Callback {
    std::function<void(Args...)> call;
    bool connected = true;
  };
  struct Slot {
    Token token;
    std::shared_ptr<Callback> callback;
  };
  std::vector<Slot> _slots;
  Token _lastToken = 0;
};

}  // namespace engine
