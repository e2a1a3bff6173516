#pragma once

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace VornCore {

// A digging tool as the item platform, the slots, the level flow and the tutorials see it.
class IItem {
 public:
  virtual ~IItem() = default;
  virtual void activate() = 0;
  virtual void deactivate() = 0;
  virtual void select() = 0;
  virtual void unselect() = 0;
  virtual void use() = 0;
  virtual void cancel() = 0;
  virtual void clip() = 0;
  // The argument is kept for callers; a tool is only hidden, never deleted, by this.
  virtual void destroy(bool instantKill) = 0;
  virtual void updateFromController() = 0;
  virtual engine::Vector3 originalScale() const = 0;
  virtual engine::Vector3 slotOffset() const = 0;
  virtual engine::Vector3 selectedSlotLocationOffset() const = 0;
  virtual engine::Quaternion defaultRotation() const = 0;
  virtual engine::Transform& transform() const = 0;
  virtual bool isActive() const = 0;
  virtual bool isSelected() const = 0;
  virtual const std::string& name() const = 0;
};

}  // namespace VornCore
