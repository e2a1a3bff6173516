/*
 * Scans the text once, gathering literal characters until a recognised tag changes the style, then
 * emits them as a run in the style that applied to them. Bold is a depth counter and colours are a
 * stack, so closing a tag restores the enclosing style. Tags left open hold to the end of the
 * text.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::optional<Color> parseHexColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  // "#FF8000" fills three channels with 1, 128/255 and 0, and alpha keeps its default of 1; nine
  // characters fill the fourth as well.
  for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    int hi = hexDigit(hex[1 + i * 2]);
    int lo = hexDigit(hex[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = float(hi * 16 + lo) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> parseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  int boldDepth = 0;
  std::string pending;

  // Has to run before a tag touches the depth or the stack, or the pending text would take the new
  // style. Neighbours of equal style are merged, so "a<b></b>b" yields the single run "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run{std::move(pending), colors.empty() ? std::nullopt : std::optional<Color>(colors.back()), boldDepth > 0};
    if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold) {
      runs.back().text += run.text;
    } else {
      runs.push_back(std::move(run));
    }
    pending.clear();
  };
  // Applies a tag; false leaves it as literal text.
  auto apply = [&](std::string_view tag) {
    if (tag == "b") {
      flush();
      ++boldDepth;
      return true;
    }
    if (tag == "/b" && boldDepth > 0) {
      flush();
      --boldDepth;
      return true;
    }
    if (tag == "/color" && !colors.empty()) {
      flush();
      colors.pop_back();
      return true;
    }
    if (tag.starts_with("color=")) {
      std::string_view value = tag.substr(6);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      if (auto c = parseHexColor(value)) {
        flush();
        colors.push_back(*c);
        return true;
      }
    }
    return false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && apply(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // After a rejected tag only the "<" is taken as text and scanning resumes right behind it, so
    // "<<b>" still opens bold.
    pending += text[i++];
  }
  flush();
  return runs;
}

}  // namespace engine
