#pragma once

#include <string_view>

namespace Vorn {

// An event name bound to its payload type at compile time: a raiser and a listener that
// disagree on the payload of a keyed event do not compile.
template <class TEventData>
struct EventKey {
  using Data = TEventData;
  std::string_view name;

  constexpr explicit EventKey(std::string_view text) : name(text) {}
};

}  // namespace Vorn
