#pragma once

#include <string>
#include <string_view>

namespace engine {

// The desktop's language and country, from the POSIX locale variables as Java would see them.
struct SystemLocale {
  std::string language = "en";  // lower case, Android's codes ("iw" for Hebrew)
  std::string country = "US";   // upper case, empty when the locale names none

  // "de_DE.UTF-8" -> de / DE, "pt_BR" -> pt / BR, "fr" -> fr / "", "sr_RS@latin" -> sr / RS.
  // "C", "POSIX", empty or malformed names give en / US.
  static SystemLocale parse(std::string_view posixName);
  // The first non-empty of LC_ALL, LC_MESSAGES and LANG, as the C library picks them.
  static SystemLocale fromValues(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);
  static SystemLocale fromEnvironment();

  bool operator==(const SystemLocale&) const = default;
};

}  // namespace engine
