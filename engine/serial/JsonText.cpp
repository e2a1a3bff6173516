/*
 * Parses JSON text in up to three passes. A bracket scan refuses deep nesting first, then the
 * normal parse builds the document. Only if that fails does a second parse run, with
 * FailurePosition as its handler, to learn where and why. Valid text therefore pays for the scan
 * and one parse.
 */
#include "engine/serial/JsonText.h"

#include <string>

namespace engine {
namespace {

std::string lineAndColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens a level deeper than maxDepth, or npos. A plain scan
// outside strings, before the parser builds anything.
std::size_t tooDeepAt(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so \" does not end the string and brackets after it still
        // count as text.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 1, "[[1]]" returns 1, the second bracket. Bracket kinds are not matched
      // here; the parser refuses a mismatch.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// Notes only where a text fails; the parse that builds the document runs separately.
struct FailurePosition : nlohmann::json_sax<nlohmann::json> {
  std::size_t position = 0;
  bool tooLarge = false;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t chars, const std::string&, const nlohmann::json::exception& error) override {
    position = chars;
    // The parser reports a number too big for a double, such as 1e999, as out_of_range, and bad
    // syntax as parse_error.
    tooLarge = dynamic_cast<const nlohmann::json::out_of_range*>(&error) != nullptr;
    return false;
  }
};

}  // namespace

Result<nlohmann::json> parseJson(std::string_view text, int maxDepth) {
  if (std::size_t at = tooDeepAt(text, maxDepth); at != std::string_view::npos) {
    return Failure{"JSON nested deeper than " + std::to_string(maxDepth) + " levels at " + lineAndColumn(text, at)};
  }
  // With exceptions off, a bad text comes back as a discarded value, which carries no position.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_discarded()) return document;
  FailurePosition failure;
  nlohmann::json::sax_parse(text, &failure);
  // The position counts the characters read, the failing one included.
  std::size_t at = failure.position > 0 ? failure.position - 1 : 0;
  if (failure.tooLarge) return Failure{"JSON number out of range at " + lineAndColumn(text, at)};
  // Reading past the end counts as one more character: "[1," fails at count 4, so the offset is 3,
  // the text's size, and the message says column 4.
  if (at >= text.size()) return Failure{"not valid JSON: the text ends early at " + lineAndColumn(text, text.size())};
  return Failure{"not valid JSON at " + lineAndColumn(text, at)};
}

}  // namespace engine
