#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace test {

// A content file as plain JSON, for tests that check designer data across files.
inline nlohmann::json contentFile(const std::string& path) {
  std::ifstream in(std::filesystem::path(DIGFALL_CONTENT_DIR) / path);
  return nlohmann::json::parse(in);
}

// The fields of the first component of that type anywhere in a scene or template; null when none.
inline nlohmann::json componentFields(const nlohmann::json& document, const std::string& type) {
  nlohmann::json found;
  auto find = [&](auto& self, const nlohmann::json& node) -> void {
    if (!found.is_null()) return;
    if (node.is_object()) {
      auto kind = node.find("type");
      if (kind != node.end() && *kind == type && node.contains("fields")) {
        found = node["fields"];
        return;
      }
      for (const auto& [key, value] : node.items()) self(self, value);
    } else if (node.is_array()) {
      for (const auto& value : node) self(self, value);
    }
  };
  find(find, document);
  return found;
}

}  // namespace test
