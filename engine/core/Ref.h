#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to an object, component, asset or to an interface one of them implements.
// Reads as empty once its target is destroyed (marked or freed); never keeps it alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _id = objectOf(target)->id();
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _id(other.id()), _target(other.raw()) {}

  T* get() const { return _target && Object::alive(_id) ? _target : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Reads as the pointer it stands for, null once the target is destroyed, so code that takes a
  // T* takes a Ref; hold the Ref itself across frames.
  operator T*() const { return get(); }

  ObjectId id() const { return _id; }
  // The pointer as stored, without the liveness check: for converting constructors only.
  T* raw() const { return _target; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  static const Object* objectOf(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }

  ObjectId _id;
  T* _target = nullptr;
};

}  // namespace engine
