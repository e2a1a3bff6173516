#pragma once

namespace VornCore {

class IPopup {
 public:
  virtual ~IPopup() = default;
  // Prepares the popup's parts (most popups also hide); only the popup manager calls it.
  virtual void initialize() = 0;
};

}  // namespace VornCore
