/*
 * Parses rows of id and text, picks the best translation file for a locale, and translates by way
 * of two tables. The keys asset ties an id to a key, and the chosen file ties the same id to the
 * translation, so a lookup leads from key to id to translated text. When a link is absent the key
 * itself comes back. The locale is supplied by a recording Java bridge or by LC_ALL.
 */
#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ScopedBinding.h"
#include "engine/platform/RecordingJavaBridge.h"
#include "engine/services/Log.h"

namespace {

using Vorn::LocalizationData;
using Vorn::TextAsset;

std::unique_ptr<TextAsset> text(const char* name, std::string content) {
  auto asset = std::make_unique<TextAsset>();
  asset->setName(name);
  asset->text = std::move(content);
  return asset;
}

TEST(LocalizationTest, RowsSplitAtTheFirstCommaAndBadRowsAreSkipped) {
  struct Case {
    std::string text;
    LocalizationData::Dictionary rows;
    int badRows;
  };
  // A row without a comma or with an empty key is bad and skipped, while an empty value is kept. A
  // final newline leaves an empty last row, which counts as bad. A repeated id keeps its last
  // text, a trailing carriage return is cut, and a leading byte order mark does not become part of
  // the first id.
  const std::vector<Case> cases = {
      {"12,Hello, world", {{"12", "Hello, world"}}, 0},
      {",nothing\n7,x", {{"7", "x"}}, 1},
      {"5,", {{"5", ""}}, 0},
      {"1,a\r\n2,b\r", {{"1", "a"}, {"2", "b"}}, 0},
      {"1,a\n", {{"1", "a"}}, 1},
      {"no comma\n1,first\n1,second", {{"1", "second"}}, 1},
      {"\xEF\xBB\xBF" "1,PLAY", {{"1", "PLAY"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Log::Capture log;
    EXPECT_EQ(LocalizationData::loadCSV(c.text), c.rows);
    int bad = 0;
    for (const auto& line : log.lines()) bad += line.text.find("each row must contain 2 values") != std::string::npos;
    EXPECT_EQ(bad, c.badRows);
  }
}

TEST(LocalizationTest, TheBestFileIsTheExactCodeElseTheLastOfTheLanguage) {
  struct Case {
    std::string code;
    std::vector<const char*> files;
    std::string chosen;  // empty: none
  };
  const std::vector<Case> cases = {
      {"pt-BR", {"pt-PT", "pt-BR"}, "pt-BR"},
      {"pt-BR", {"pt-BR", "pt-PT"}, "pt-BR"},
      {"pt-BR", {"pt-PT", "pt-AO"}, "pt-AO"},
      {"fr-CH", {"fr-FR", "fr-CA"}, "fr-CA"},
      {"id-ID", {"id"}, "id"},
      {"de-DE", {"fr-FR", "en"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    LocalizationData data;
    std::vector<std::unique_ptr<TextAsset>> owned;
    for (const char* name : c.files) {
      // Each file holds its own name as content, so the returned text tells which one was chosen.
      // The vector keeps the assets alive while data refers to them.
      owned.push_back(text(name, name));
      data.csvFiles.emplace_back(owned.back().get());
    }
    // Starts true, so a failed search must write false for the check below to pass.
    bool success = true;
    EXPECT_EQ(data.readBestCSV(c.code, success), c.chosen);
    EXPECT_EQ(success, !c.chosen.empty());
  }
}

TEST(LocalizationTest, InitReadsTheDeviceLocaleAndLookupsFallBackToTheKey) {
  engine::DesktopJavaBridge::Device device;
  device.locale = engine::SystemLocale::parse("fr_CH.UTF-8");
  engine::RecordingJavaBridge bridge(device);
  engine::ScopedBinding<engine::JavaBridge> binding(&bridge);
  auto keys = text("keys", "1,PLAY\n2,SETTINGS\n3,LEVEL\n4,PLAY AGAIN");
  // With no fr-CH file, fr-FR serves as the same language. Id 3 has no row here, so LEVEL falls
  // back to its key; id 9 has no key, so its row answers no lookup.
  auto french = text("fr-FR", "1,JOUER\n2,PARAMETRES\n9,ORPHAN");
  LocalizationData data;
  data.keys = keys.get();
  data.csvFiles.emplace_back(french.get());

  EXPECT_EQ(Vorn::Localization::localized("PLAY"), "PLAY") << "before init";
  Vorn::Localization::init(&data);
  EXPECT_EQ(Vorn::Localization::countryCode(), "fr-CH");
  EXPECT_EQ(Vorn::Localization::localized("PLAY"), "JOUER");
  EXPECT_EQ(Vorn::Localization::localized("LEVEL"), "LEVEL");
  EXPECT_EQ(Vorn::Localization::localized("ORPHAN"), "ORPHAN");
}

// The code with an index comes from the desktop's own culture, which is kept for later reads.
TEST(LocalizationTest, TheCodeWithAnIndexIsTheCultureOfTheDesktop) {
  const char* before = std::getenv("LC_ALL");
  // Copied because setenv may invalidate the pointer getenv gave; an unset variable is remembered
  // as no value and unset again at the end.
  std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(Vorn::Localization::languageCountryCodeWithIndex(3), "pt-BR");
  EXPECT_EQ(Vorn::Localization::cultureInfo(), (engine::SystemLocale{"pt", "BR"}));
  if (saved) {
    ::setenv("LC_ALL", saved->c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

}  // namespace
