#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/SystemLocale.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationData.h"

namespace Vorn {

// The device's language and country through the Android bridge (java.util.Locale).
class LocalizationInterface {
 public:
  LocalizationInterface() = delete;
  static std::string nativeLanguageCode() { return _nativeLanguageCode(); }
  static std::string nativeCountryCode() { return _nativeCountryCode(); }
  static std::string nativeLanguageCountryCode() { return _nativeLanguageCountryCode(); }

 private:
  static std::string _nativeLanguageCode() { return _getCode("getLanguage"); }
  static std::string _nativeCountryCode() { return _getCode("getCountry"); }
  static std::string _nativeLanguageCountryCode() { return _getCode("getLanguage") + "-" + _getCode("getCountry"); }
  static std::string _getCode(std::string_view codeName);
};

// Text lookups from the best language file for the device; a key without a translation (or
// before init) answers itself.
class Localization {
 public:
  Localization() = delete;

  static inline const std::vector<std::string> debugLanguages = {
      "ar",    "da-DK", "de-DE", "es-ES", "fr-CA", "fr-FR", "hi-IN", "hu-HU", "id",    "it-IT", "iw-IL", "ja-JP",
      "ko-KR", "pl-PL", "pt-BR", "pt-PT", "ro",    "ru-RU", "sv-SE", "uk",    "vi",    "zh-CN", "as-QQ"};

  static void init(LocalizationData* localizationData);
  static std::string localized(const std::string& key);
  static std::string languageCountryCode();
  static std::string languageCountryCodeWithIndex(int index);
  static const std::string& countryCode() { return _languageCountryCode; }
  // The desktop's culture as it stood at the last code read.
  static const engine::SystemLocale& cultureInfo() { return _cultureInfo; }
  static void updateLanguage() {}

 private:
  static inline engine::Ref<LocalizationData> _localizationData;
  static inline engine::SystemLocale _cultureInfo;
  static inline std::string _languageCountryCode;
  static inline LocalizationData::Dictionary _languageDict;
  static inline bool _isLocalizationAvailable = false;
};

// Localizes the UI text of its object at start: its key, or the text's own content.
class TextLocalization : public engine::Component {
 public:
  void updateLocalizationKey(const std::string& key);
  void setLocalizationKey(std::string key) { _localizationKey = std::move(key); }

  void serialize(engine::Archive& ar) override;

 protected:
  void start() override;

 private:
  std::string _localizationKey;
  engine::Ref<engine::Text> _text;
};

}  // namespace Vorn
