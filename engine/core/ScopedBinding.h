#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Binds an instance as the current one of its kind (the app's input, data folder, runtime ...)
// for the binding's lifetime. Bindings of a kind form a list: the newest one alive is current,
// and ending any binding, in any order, leaves the newest of the others current, or none. So
// no current pointer ever outlives its instance, whatever order owners are torn down in.
//
// A service reads its current instance with ScopedBinding<T>::current(). A binding of null is
// allowed and binds nothing.
template <class T>
class ScopedBinding {
 public:
  explicit ScopedBinding(T* instance) : _instance(instance) {
    if (_instance) bindings().push_back(this);
  }
  ~ScopedBinding() { std::erase(bindings(), this); }
  ScopedBinding(const ScopedBinding&) = delete;
  ScopedBinding& operator=(const ScopedBinding&) = delete;

  // The instance of the newest binding alive; null when none is.
  static T* current() {
    const auto& all = bindings();
    return all.empty() ? nullptr : all.back()->_instance;
  }

 private:
  static std::vector<ScopedBinding*>& bindings() {
    static std::vector<ScopedBinding*> all;
    return all;
  }

  T* _instance;
};

}  // namespace engine
