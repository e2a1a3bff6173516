#pragma once

#include "engine/scene/Component.h"
#include "engine/serial/Archive.h"

namespace VornCore {

enum class BorderType { None = -1, Top = 0, Left = 1, Right = 2 };

// Marks a level's edge collider, so tools know which side they touched.
class Border : public engine::Component {
 public:
  BorderType type() const { return _type; }
  void serialize(engine::Archive& ar) override { ar("_type", _type); }

 private:
  BorderType _type = BorderType::None;
};

}  // namespace VornCore
