#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/serial/Asset.h"

namespace Vorn {

// Base of the designer-edited data assets. The save database writes getSaveDataOrderId beside
// the fields; nothing orders by it.
class BaseScriptableObject : public engine::Asset {
 public:
  virtual int getSaveDataOrderId() const { return -1; }
  virtual void load() {}
  virtual void save() {}
  virtual void reset() {}
  virtual void updateWithRemoteConfig() {}

  // A field's value by its name, in its JSON form; engine::ContentError for a name the class
  // does not declare (nothing is read).
  nlohmann::json field(std::string_view name);
  // Stores a value of the field's type; engine::ContentError for an unknown name or a wrong
  // type, and then nothing is written.
  void setField(std::string_view name, const nlohmann::json& value);
};

}  // namespace Vorn
