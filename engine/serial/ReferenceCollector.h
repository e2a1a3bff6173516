#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/ObjectId.h"
#include "engine/serial/Archive.h"

namespace engine {

// Walks a field list and notes the id of every object its references point at, so the asset
// release can tell which cached assets something still uses. Reads fields, changes none.
class ReferenceCollector : public Archive {
 public:
  explicit ReferenceCollector(std::unordered_set<ObjectId>& found)
      : Archive({}, nullptr, RefMode::Clone), _found(found) {}

  bool loading() const override { return false; }

  template <class T>
  void collect(T& source) {
    source.serialize(*this);
  }

 protected:
  bool enterMember(std::string_view) override { return true; }
  void boolean(bool&) override {}
  void integer(std::int64_t&, std::int64_t, std::int64_t) override {}
  void number(float&) override {}
  void number(double&) override {}
  void text(std::string&) override {}
  void numbers(std::span<float>) override {}
  void rotation(Quaternion&) override {}
  void reference(Object*& target, const RefTarget&) override {
    if (target) _found.insert(target->id());
  }
  void beginRecord() override {}
  void endRecord() override {}
  std::size_t beginList(std::size_t size) override { return size; }
  void beginElement(std::size_t) override {}
  void endList() override {}

 private:
  std::unordered_set<ObjectId>& _found;
};

}  // namespace engine
