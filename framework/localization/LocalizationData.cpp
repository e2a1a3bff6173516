/*
 * Builds the dictionary of one language by joining two CSV files on their row ids. The key file
 * maps an id to the key the game uses, the language file maps the same id to the translation, and
 * loadDictionary combines them into key to translation. readBestCSV chooses the language file by
 * asset name, and parseRows reads both files under the same rules.
 */
#include "framework/localization/LocalizationData.h"

#include <algorithm>
#include <unordered_map>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"

namespace Vorn {

namespace {

// Without a '-', find gives npos and the whole code is returned, so a file named "id" matches a
// device code "id-ID".
std::string_view languagePart(std::string_view code) { return code.substr(0, code.find('-')); }

}  // namespace

void LocalizationData::serialize(engine::Archive& ar) {
  ar("keys", keys);
  ar("csvFiles", csvFiles);
}

TextAsset* LocalizationData::getFile(std::string_view fileName) const {
  for (const engine::Ref<TextAsset>& file : csvFiles)
    if (TextAsset* asset = file.get(); asset && asset->name() == fileName) return asset;
  return nullptr;
}

std::string LocalizationData::readBestCSV(std::string_view languageCode, bool& success) const {
  const TextAsset* candidate = nullptr;
  for (const engine::Ref<TextAsset>& file : csvFiles) {
    const TextAsset* asset = file.get();
    if (!asset) continue;
    if (asset->name() == languageCode) {
      success = true;
      return asset->text;
    }
    // Fallback while no exact name has turned up. The last file of the same language wins: for
    // "pt-AO" with "pt-BR" then "pt-PT" in the list, "pt-PT" is used.
    if (languagePart(asset->name()) == languagePart(languageCode)) candidate = asset;
  }
  success = candidate != nullptr;
  return candidate ? candidate->text : std::string();
}

LocalizationData::Dictionary LocalizationData::loadCSV(std::string_view text) {
  Dictionary rows;
  for (auto& [id, value] : parseRows(text)) rows[id] = std::move(value);
  return rows;
}

std::vector<std::pair<std::string, std::string>> LocalizationData::parseRows(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would become part of the first row's id, and that id would match
  // nothing in the other file.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::pair<std::string, std::string>> rows;
  std::unordered_map<std::string, std::size_t> placeOf;  // id -> its row, so each row costs the same
  std::size_t begin = 0;
  // The <= lets a final row without a newline end the loop cleanly. Text that ends in a newline
  // yields one last empty row, which is logged and skipped.
  while (begin <= text.size()) {
    std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view row = text.substr(begin, end - begin);
    std::size_t comma = row.find(',');
    if (comma == 0 || comma == std::string_view::npos) {
      engine::Log::info("[Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values");
    } else {
      // Only the first comma separates, so "7,Hello, world" gives id "7" and value "Hello, world".
      // Quotes have no special meaning.
      std::string value(row.substr(comma + 1));
      std::erase(value, '\r');
      std::string id(row.substr(0, comma));
      // A later row of the same id replaces the earlier one in its place.
      auto [place, isNew] = placeOf.try_emplace(id, rows.size());
      if (isNew) {
        rows.emplace_back(std::move(id), std::move(value));
      } else {
        rows[place->second].second = std::move(value);
      }
    }
    begin = end + 1;
  }
  return rows;
}

LocalizationData::Dictionary LocalizationData::loadDictionary(std::string_view languageCode, bool& success) const {
  Dictionary dictionary;
  std::string languageText = readBestCSV(languageCode, success);
  if (!success) return dictionary;
  Dictionary language = loadCSV(languageText);
  const TextAsset* keyFile = keys.get();
  // Without a key file the dictionary is empty although success stays true; lookups then answer
  // their own keys.
  if (!keyFile) return dictionary;
  // In the key file's order, so of two ids with one key text the later wins.
  for (const auto& [id, key] : parseRows(keyFile->text))
    if (auto found = language.find(id); found != language.end()) dictionary[key] = found->second;
  return dictionary;
}

}  // namespace Vorn
