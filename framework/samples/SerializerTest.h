#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/samples/ICustomSerializable.h"

namespace VornCore {

// The child whose own JSON the serializer sample appends.
class SerializerChildTest : public engine::Component, public ICustomSerializable {
 public:
  std::string toJson() override;
  void serialize(engine::Archive& ar) override;

 private:
  int childInt = 100;
  std::string childString = "ChildString";
};

// Tries the JSON mapping of components: serializeData writes its own fields (a record and the
// child reference, as the child's id) and logs them, then appends the child's own JSON and logs
// the whole.
class SerializerTest : public engine::Component, public ICustomSerializable {
 public:
  struct CustomDataClass {
    std::string stringData = "StringData";
    float floatData = 1.5f;
    void serialize(engine::Archive& ar);
  };

  void serializeData();
  std::string toJson() override;
  void serialize(engine::Archive& ar) override;

 private:
  CustomDataClass _customData;
  engine::Ref<SerializerChildTest> _child;
};

}  // namespace VornCore
