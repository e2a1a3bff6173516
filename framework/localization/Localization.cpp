/*
 * Loads one dictionary for the device's language and answers text lookups from it through shared
 * static state. init reads the code from Java, then fills the dictionary and the availability flag
 * that localized checks. It has to run before a TextLocalization starts, because that component
 * looks its text up once and is not refreshed when a dictionary arrives later.
 */
#include "framework/localization/Localization.h"

#include "engine/platform/JavaBridge.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"

namespace Vorn {

// codeName is itself the Java method called on the default Locale, so "getLanguage" might give
// "pt" and "getCountry" "BR", joined by the caller as "pt-BR".
std::string LocalizationInterface::_getCode(std::string_view codeName) {
  engine::Log::info("Getting Language code: " + std::string(codeName));
  engine::JavaBridge& bridge = engine::JavaBridge::current();
  engine::JavaObject localeClass = bridge.findClass("java.util.Locale");
  engine::JavaObject locale = bridge.callStatic(localeClass, "getDefault", {}).asObject();
  std::string code = bridge.call(locale, codeName, {}).asString();
  engine::Log::info("Language code " + std::string(codeName) + ": " + code);
  if (locale) bridge.release(locale);
  if (localeClass) bridge.release(localeClass);
  return code;
}

void Localization::init(LocalizationData* localizationData) {
  _localizationData = localizationData;
  std::string code = languageCountryCode();
  bool success = false;
  // Null data leaves success false and the dictionary empty, so lookups return their keys.
  _languageDict = localizationData ? localizationData->loadDictionary(code, success) : LocalizationData::Dictionary();
  _isLocalizationAvailable = success;
}

std::string Localization::localized(const std::string& key) {
  if (!_isLocalizationAvailable) return key;
  auto found = _languageDict.find(key);
  return found != _languageDict.end() ? found->second : key;
}

std::string Localization::languageCountryCode() {
  _cultureInfo = engine::SystemLocale::fromEnvironment();
  _languageCountryCode = LocalizationInterface::nativeLanguageCountryCode();
  engine::Log::info("[Localization::languageCountryCode] Code: " + _languageCountryCode);
  return _languageCountryCode;
}

// Builds the code from the environment's culture without the Java bridge. It replaces what
// countryCode() returns but leaves the loaded dictionary as it is.
std::string Localization::languageCountryCodeWithIndex(int) {
  _cultureInfo = engine::SystemLocale::fromEnvironment();
  _languageCountryCode = _cultureInfo.language + "-" + _cultureInfo.country;
  engine::Log::info("[Localization::languageCountryCode] Code: " + _languageCountryCode);
  return _languageCountryCode;
}

void TextLocalization::start() {
  _text = getComponent<engine::Text>();
  engine::Text* text = _text.get();
  if (!text) return;
  // With no key set, the text already shown serves as the key, and stays visible if it has no
  // translation.
  text->setText(Localization::localized(_localizationKey.empty() ? text->text() : _localizationKey));
}

// Does nothing until start has found the text. The key is used once and not stored.
void TextLocalization::updateLocalizationKey(const std::string& key) {
  if (engine::Text* text = _text.get()) text->setText(Localization::localized(key));
}

void TextLocalization::serialize(engine::Archive& ar) { ar("_localizationKey", _localizationKey); }

}  // namespace Vorn
