#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/localization/TextAsset.h"

namespace Vorn {

// The key file and one file per language, each named by its code ("pt-BR", "id").
// Rows: an id, a comma, the rest of the row as the value.
class LocalizationData : public engine::Asset {
 public:
  using Dictionary = std::map<std::string, std::string>;

  engine::Ref<TextAsset> keys;
  std::vector<engine::Ref<TextAsset>> csvFiles;

  Dictionary loadDictionary(std::string_view languageCode, bool& success) const;
  std::string readBestCSV(std::string_view languageCode, bool& success) const;
  // A leading UTF-8 byte-order mark is dropped.
  static Dictionary loadCSV(std::string_view text);
  TextAsset* getFile(std::string_view fileName) const;
  bool hasFile(std::string_view fileName) const { return getFile(fileName) != nullptr; }

  void serialize(engine::Archive& ar) override;

 private:
  // Rows in file order.
  static std::vector<std::pair<std::string, std::string>> parseRows(std::string_view text);
};

}  // namespace Vorn
