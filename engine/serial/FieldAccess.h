#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonWriter.h"

namespace engine {

// Field access by name goes through the same field list as load and save. References read and
// written here may name any live object ({"id": <ObjectId value>}), as in a clone.

// The field's current value in its JSON form; ContentError for a name not in the field list.
template <class T>
nlohmann::json getField(T& target, std::string_view name, RefResolver* resolver = nullptr) {
  JsonWriter writer({}, resolver, RefMode::Clone);
  nlohmann::ordered_json fields = writer.write(target);
  auto found = fields.find(name);
  if (found == fields.end()) throw ContentError({}, name, "unknown field");
  return nlohmann::json(*found);
}

// Stores a value in the field's JSON form; ContentError for an unknown name or a wrong shape.
template <class T>
void setField(T& target, std::string_view name, const nlohmann::json& value, RefResolver* resolver = nullptr) {
  nlohmann::json fields = nlohmann::json::object();
  fields[std::string(name)] = value;
  JsonReader reader(fields, {}, resolver, RefMode::Clone);
  reader.read(target);
}

}  // namespace engine
