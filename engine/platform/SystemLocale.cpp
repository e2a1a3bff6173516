/*
 * Turns a POSIX locale name into a language and country pair. The environment variables are read
 * in one place and passed on as plain values, so the choice between them and the parsing can run
 * without touching the process environment. A name that fails validation falls back as a whole to
 * the struct's defaults, never to half of each.
 */
#include "engine/platform/SystemLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

bool lettersOnly(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string cased(std::string_view text, int (*convert)(int)) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
  return out;
}

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

SystemLocale SystemLocale::parse(std::string_view posixName) {
  // Drops the encoding and modifier. With neither present, find_first_of returns npos and substr
  // keeps the whole name.
  std::string_view name = posixName.substr(0, posixName.find_first_of(".@"));
  const std::size_t split = name.find('_');
  std::string_view language = name.substr(0, split);
  std::string_view country = split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
  // An underscore promises a country, so "de_" is malformed while "de" is fine. "C" is too short
  // for a language and "POSIX" too long.
  const bool valid = language.size() >= 2 && language.size() <= 3 && lettersOnly(language) && lettersOnly(country) &&
                     country.size() <= 3 && (split == std::string_view::npos || !country.empty());
  if (!valid) return {};
  SystemLocale locale{cased(language, std::tolower), cased(country, std::toupper)};
  // Android reports Hebrew by its old code.
  if (locale.language == "he") locale.language = "iw";
  return locale;
}

SystemLocale SystemLocale::fromValues(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
  for (std::string_view value : {lcAll, lcMessages, lang}) {
    // The first value set decides even if it is malformed: LC_ALL "C" with LANG "de_DE" gives en /
    // US.
    if (!value.empty()) return parse(value);
  }
  return {};
}

SystemLocale SystemLocale::fromEnvironment() {
  return fromValues(environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG"));
}

}  // namespace engine
