#pragma once

namespace VornCore {

// Marks a tool's controller for code that wants to name one; no operations, and no controller
// needs it yet.
class IItemController {
 public:
  virtual ~IItemController() = default;
};

}  // namespace VornCore
