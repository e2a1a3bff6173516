#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/Result.h"

namespace engine {

// Deepest nesting of arrays and objects any JSON read accepts. Copying, comparing and reading a
// document recurse once per level, so a deeper text would overflow the stack; our own files
// stay far below this.
inline constexpr int kMaxJsonDepth = 256;

// Every read of JSON text goes through here: saves, content, settings, preferences and server
// answers. A text that is not JSON or nests deeper than maxDepth is a Failure giving the line
// and column; the message never quotes the text, which may hold secrets.
Result<nlohmann::json> parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine
