#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A stretch of text with one style.
struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's colour
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs. Tags: <b>...</b> and <color=#RRGGBB> or <color=#RRGGBBAA>
// (quotes allowed) closed by </color>; they nest. Anything else that looks like a tag, a
// malformed colour or a closing tag without its opening one stays as literal text.
std::vector<TextRun> parseRichText(std::string_view text);
// Parses "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHexColor(std::string_view hex);

}  // namespace engine
