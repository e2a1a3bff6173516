#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Where in the content a value is being read or written; every error message quotes it.
struct ContentContext {
  std::string file;        // "content/scenes/Start.json"
  std::string objectPath;  // "Root/Door"
  std::string component;   // "Door"
};

// A content file that cannot be read: bad JSON shape, unknown type or field, broken reference.
class ContentError : public std::runtime_error {
 public:
  // "file: object 'Root/Door', component 'Door', field 'parts[2].doorHealth': message"
  ContentError(const ContentContext& where, std::string_view fieldPath, std::string_view message);
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
