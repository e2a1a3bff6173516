/*
 * Demangles a type's runtime name for reading, then either rewrites the namespace separators as
 * dots or cuts the namespaces off.
 */
#include "framework/helpers/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vorn {

namespace {

std::string demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to go back through std::free and
  // not delete.
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

}  // namespace

std::string fullTypeName(const std::type_info& type) {
  std::string name = demangled(type);
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A lone ':' is copied as it is; only a pair becomes one dot, and the extra ++i steps over its
    // second half.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string shortTypeName(const std::type_info& type) {
  std::string name = demangled(type);
  // Only namespaces before the first template bracket are dropped: "Vorn::Event<int>" -> "Event<int>".
  std::size_t bracket = name.find('<');
  // Searching backwards from the bracket leaves template arguments whole: in "a::B<c::D>" the
  // bracket is at 4, the match at 1, and "B<c::D>" remains.
  std::size_t cut = name.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Vorn
