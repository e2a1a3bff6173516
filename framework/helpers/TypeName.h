#pragma once

#include <string>
#include <typeinfo>

namespace Vorn {

// Readable class names for log lines: the full name with "." between namespaces
// ("Vorn.Dispatcher"), and the short name without them ("Dispatcher").
std::string fullTypeName(const std::type_info& type);
std::string shortTypeName(const std::type_info& type);

template <class T>
std::string fullTypeName() {
  return fullTypeName(typeid(T));
}
template <class T>
std::string shortTypeName() {
  return shortTypeName(typeid(T));
}

}  // namespace Vorn
