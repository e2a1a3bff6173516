#include "framework/events/EventName.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace Vorn {

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Names only ever grow in number (the game has a few dozen), so entries are never freed.
struct InternTable {
  std::deque<std::string> texts;
  std::unordered_map<std::string_view, std::uint32_t, TextHash, std::equal_to<>> indices;
};

InternTable& table() {
  static InternTable interned;
  return interned;
}

}  // namespace

EventName::EventName(std::string_view text) {
  InternTable& t = table();
  if (auto found = t.indices.find(text); found != t.indices.end()) {
    _index = found->second;
    _text = &t.texts[found->second];
    return;
  }
  _index = std::uint32_t(t.texts.size());
  _text = &t.texts.emplace_back(text);
  t.indices.emplace(*_text, _index);
}

}  // namespace Vorn
