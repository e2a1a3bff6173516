#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks. emit() runs over a snapshot: a callback added during emit is not called
// in that emit, one removed during emit is not called after its removal.
template <class... Args>
class Signal {
 public:
  using Token = int;

  Token connect(std::function<void(Args...)> callback) {
    _slots.push_back({++_lastToken, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
    return _lastToken;
  }

  void disconnect(Token token) {
    std::erase_if(_slots, [&](const Slot& s) {
      if (s.token != token) return false;
      *s.callback = nullptr;
      return true;
    });
  }

  void emit(Args... args) {
    auto snapshot = _slots;
    for (const Slot& s : snapshot)
      if (*s.callback) (*s.callback)(args...);
  }

  bool empty() const { return _slots.empty(); }

 private:
  struct Slot {
    Token token;
    std::shared_ptr<std::function<void(Args...)>> callback;
  };
  std::vector<Slot> _slots;
  Token _lastToken = 0;
};

}  // namespace engine
