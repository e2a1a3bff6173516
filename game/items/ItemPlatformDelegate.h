#pragma once

namespace VornCore {

// The owner of an item platform (a level part's gate). The platform only stores it.
class ItemPlatformDelegate {
 public:
  virtual ~ItemPlatformDelegate() = default;
};

}  // namespace VornCore
