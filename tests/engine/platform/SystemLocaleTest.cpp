/*
 * Checks how a POSIX locale name turns into a language and a country, and which of three settings
 * is used when several are given.
 */
#include "engine/platform/SystemLocale.h"

#include <gtest/gtest.h>

using engine::SystemLocale;

TEST(SystemLocale, ParsesPosixLocaleNames) {
  struct Case {
    const char* name;
    const char* language;
    const char* country;
  };
  // Case is normalised (EN_gb gives en, GB), the encoding and the @ part are dropped, and he
  // becomes iw, the older code that Java uses for Hebrew. A malformed name falls back to en, US as
  // a whole: "de_" does not keep its de.
  const Case cases[] = {
      {"de_DE.UTF-8", "de", "DE"}, {"pt_BR", "pt", "BR"},  {"fr", "fr", ""},         {"sr_RS@latin", "sr", "RS"},
      {"EN_gb.utf8", "en", "GB"},  {"he_IL.UTF-8", "iw", "IL"}, {"fil_PH", "fil", "PH"}, {"C", "en", "US"},
      {"C.UTF-8", "en", "US"},     {"POSIX", "en", "US"}, {"", "en", "US"},         {"de_", "en", "US"},
      {"1234", "en", "US"},        {"de-DE", "en", "US"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemLocale::parse(c.name), (SystemLocale{c.language, c.country})) << '"' << c.name << '"';
  }
}

TEST(SystemLocale, FirstSetVariableWins) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLocale expected;
  };
  // An empty value counts as unset and passes the choice on. "C" counts as set, so the last row
  // gives en, US and never looks at ko_KR.
  const Case cases[] = {
      {"ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", {"ja", "JP"}},
      {"", "de_DE.UTF-8", "fr_FR.UTF-8", {"de", "DE"}},
      {"", "", "fr_CA.UTF-8", {"fr", "CA"}},
      {"", "", "", {"en", "US"}},
      {"C", "", "ko_KR.UTF-8", {"en", "US"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemLocale::fromValues(c.lcAll, c.lcMessages, c.lang), c.expected)
        << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
  }
}
