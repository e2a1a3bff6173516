#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

// Type names used in content files, mapped to the classes that make them. One registry per app or
// test; each library adds its own types through a function such as registerEngineTypes(registry).
class TypeRegistry {
 public:
  // Registers T under name; registering a name or class twice is a programming error (logic_error).
  template <class T>
    requires std::derived_from<T, Object> && std::default_initializable<T>
  void add(std::string name) {
    add(std::move(name), typeid(T), [] { return std::unique_ptr<Object>(new T()); });
  }

  // A new object of the named type, or null for an unknown name.
  std::unique_ptr<Object> create(std::string_view typeName) const;
  // The registered name of the object's dynamic type; empty when it is not registered.
  std::string_view nameOf(const Object& object) const;
  bool known(std::string_view typeName) const;

 private:
  using Factory = std::function<std::unique_ptr<Object>()>;
  void add(std::string name, const std::type_info& type, Factory factory);

  std::map<std::string, Factory, std::less<>> _factories;
  std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace engine
