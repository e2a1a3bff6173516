#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class FontLibrary;

struct TextGenerationSettings {
  int fontSize = 14;
  bool bold = false;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines at the width; otherwise lines only break at '\n'
  bool truncate = false;  // drop lines that do not fit the height
  float lineSpacing = 1.f;
  Vector2 extents;        // the rectangle's size
};

// One styled piece of a line, placed from the line's left edge.
struct TextPiece {
  std::string text;
  std::optional<Color> color;
  bool bold = false;
  float x = 0.f;
  float width = 0.f;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0.f;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0.f;       // widest line
  float height = 0.f;      // lines times the line height
  float lineHeight = 0.f;
  bool fits = true;        // every word fits the width (when wrapping) and every line the height
};

// Lays out text in lines: greedy word wrap over the styled runs, one line height per line.
TextLayout layoutText(std::string_view text, const TextGenerationSettings& settings, FontLibrary& fonts);

// The largest size from max down to min at which the text fits its extents; min when none does.
int bestFitSize(std::string_view text, TextGenerationSettings settings, int minSize, int maxSize, FontLibrary& fonts);

}  // namespace engine
