#pragma once

#include <string>

namespace VornCore {

// Something that writes itself as JSON through its field list.
class ICustomSerializable {
 public:
  virtual ~ICustomSerializable() = default;
  virtual std::string toJson() = 0;
};

}  // namespace VornCore
