#include "framework/data/BaseScriptableObject.h"

#include "engine/serial/FieldAccess.h"

namespace Vorn {

nlohmann::json BaseScriptableObject::field(std::string_view name) { return engine::getField(*this, name); }

void BaseScriptableObject::setField(std::string_view name, const nlohmann::json& value) {
  nlohmann::ordered_json before = engine::JsonWriter().write(*this);
  try {
    engine::setField(*this, name, value);
  } catch (...) {
    // A half-applied write must not leave a mix of old and new values.
    engine::JsonReader(nlohmann::json(before)).read(*this);
    throw;
  }
}

}  // namespace Vorn
