#pragma once

namespace VornCore {

class BaseTutorial;

// Hears from a tutorial that it has run its course.
class TutorialDelegate {
 public:
  virtual ~TutorialDelegate() = default;
  virtual void onTutorialComplete(BaseTutorial& tutorial) = 0;
};

}  // namespace VornCore
