#pragma once

namespace Vorn {

// What an object of the entity pool tells it, and what the pool tells the object.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  virtual int categoryType() const = 0;
  virtual int entityType() const = 0;
  virtual void release() = 0;
  virtual void prepareForReuse() = 0;
};

}  // namespace Vorn
