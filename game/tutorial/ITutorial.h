#pragma once

namespace VornCore {

// Marks the tutorials the registry activates.
class ITutorial {
 public:
  virtual ~ITutorial() = default;
};

}  // namespace VornCore
