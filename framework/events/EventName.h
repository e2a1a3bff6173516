#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn {

// An event name interned once per run: raising and looking up an event then costs no string
// copy and no allocation, only the intern lookup when a name is first turned into an EventName.
class EventName {
 public:
  EventName() : EventName(std::string_view{}) {}
  EventName(std::string_view text);
  EventName(const char* text) : EventName(std::string_view(text)) {}
  EventName(const std::string& text) : EventName(std::string_view(text)) {}

  std::string_view text() const { return *_text; }
  std::uint32_t index() const { return _index; }

  friend bool operator==(EventName a, EventName b) { return a._index == b._index; }

 private:
  std::uint32_t _index;
  const std::string* _text;
};

}  // namespace Vorn
