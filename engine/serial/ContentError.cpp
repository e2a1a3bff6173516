/*
 * Builds the text of a ContentError from the file, object, component and field it is given,
 * leaving out whichever of them are empty.
 */
#include "engine/serial/ContentError.h"

namespace engine {
namespace {

std::string describe(const ContentContext& where, std::string_view fieldPath, std::string_view message) {
  std::string place;
  auto add = [&place](std::string_view label, std::string_view value) {
    if (value.empty()) return;
    if (!place.empty()) place += ", ";
    place.append(label).append(" '").append(value).append("'");
  };
  add("object", where.objectPath);
  add("component", where.component);
  add("field", fieldPath);

  std::string text = where.file;
  // With no file the place opens the text, as in "field 'speed': unknown field"; with neither, the
  // message stands alone.
  if (!place.empty()) text += text.empty() ? place : ": " + place;
  if (!text.empty()) text += ": ";
  text += message;
  return text;
}

}  // namespace

ContentError::ContentError(const ContentContext& where, std::string_view fieldPath, std::string_view message)
    : std::runtime_error(describe(where, fieldPath, message)) {}

}  // namespace engine
