/*
 * Keeps two maps in step, name to factory for create and class to name for nameOf, so type names
 * can be turned into objects and back.
 */
#include "engine/serial/TypeRegistry.h"

#include <stdexcept>

namespace engine {

void TypeRegistry::add(std::string name, const std::type_info& type, Factory factory) {
  if (_factories.contains(name) || _names.contains(type)) {
    throw std::logic_error("TypeRegistry: '" + name + "' or its class is already registered");
  }
  // The name is copied here because the next line moves it into the other map.
  _names.emplace(type, name);
  _factories.emplace(std::move(name), std::move(factory));
}

std::unique_ptr<Object> TypeRegistry::create(std::string_view typeName) const {
  auto found = _factories.find(typeName);
  return found == _factories.end() ? nullptr : found->second();
}

std::string_view TypeRegistry::nameOf(const Object& object) const {
  auto found = _names.find(typeid(object));
  return found == _names.end() ? std::string_view() : std::string_view(found->second);
}

bool TypeRegistry::known(std::string_view typeName) const { return _factories.find(typeName) != _factories.end(); }

}  // namespace engine
