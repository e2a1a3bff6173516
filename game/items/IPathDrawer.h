#pragma once

namespace VornCore {

// Marks a tool's path drawer for code that wants to name one; no operations, and no drawer needs
// it yet.
class IPathDrawer {
 public:
  virtual ~IPathDrawer() = default;
};

}  // namespace VornCore
