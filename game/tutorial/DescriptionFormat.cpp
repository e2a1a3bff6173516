/*
 * Copies a text in one pass, folding doubled braces and flagging single ones.
 */
#include "game/tutorial/DescriptionFormat.h"

namespace VornCore {

FormattedDescription formatDescription(std::string_view description) {
  FormattedDescription out;
  out.text.reserve(description.size());
  for (std::size_t i = 0; i < description.size(); ++i) {
    const char c = description[i];
    if (c == '{' || c == '}') {
      // Skipping the second brace keeps it from pairing again: "{{0}}" gives "{0}" unflagged,
      // while "{0}" stays and is flagged.
      if (i + 1 < description.size() && description[i + 1] == c) {
        ++i;
      } else {
        out.malformed = true;
      }
    }
    out.text += c;
  }
  return out;
}

}  // namespace VornCore
