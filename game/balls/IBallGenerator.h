#pragma once

namespace VornCore {

class IClipArea;

// A ball generator as its level part sees it.
class IBallGenerator {
 public:
  virtual ~IBallGenerator() = default;
  virtual void initialize(IClipArea& clipArea) = 0;
  virtual void destroy() = 0;
};

}  // namespace VornCore
