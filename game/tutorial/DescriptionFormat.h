#pragma once

#include <string>
#include <string_view>

namespace VornCore {

// A designer text that goes through argument-free formatting: each doubled brace ("{{", "}}")
// shows as one brace. Anything that would need an argument (a lone brace, a placeholder such as
// "{0}") is a content slip, not a reason to lose the text: it stays as written and `malformed`
// tells the caller, so it can report the asset.
struct FormattedDescription {
  std::string text;
  bool malformed = false;
};

FormattedDescription formatDescription(std::string_view description);

}  // namespace VornCore
