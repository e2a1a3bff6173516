#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Vorn {

// A scene object's or component's text form for log lines: "name (Class)"; "null" once it is
// gone (the pointer is only read while the id is alive).
std::string objectText(engine::ObjectId id, const engine::Object* object);
inline std::string objectText(const engine::Object* object) {
  return object ? objectText(object->id(), object) : "null";
}

}  // namespace Vorn
