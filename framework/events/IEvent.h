#pragma once

#include <string_view>

namespace Vorn {

// What every event record shows: its name.
class IEvent {
 public:
  virtual ~IEvent() = default;
  virtual std::string_view eventName() const = 0;
};

}  // namespace Vorn
