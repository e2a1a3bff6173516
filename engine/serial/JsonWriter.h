#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serial/Archive.h"

namespace engine {

// Saves fields into a JSON object, members in field-list order. References inside the tree are
// written as {"ref": localId}, assets as their content path; see RefMode for the rest.
class JsonWriter : public Archive {
 public:
  explicit JsonWriter(ContentContext context = {}, RefResolver* resolver = nullptr, RefMode refMode = RefMode::Content);

  bool loading() const override { return false; }

  template <class T>
  nlohmann::ordered_json write(T& source) {
    _root = nullptr;
    _current = &_root;
    beginRecord();
    source.serialize(*this);
    endRecord();
    return std::move(_root);
  }

 protected:
  bool enterMember(std::string_view name) override;
  void boolean(bool& v) override;
  void integer(std::int64_t& v, std::int64_t min, std::int64_t max) override;
  void number(float& v) override;
  void number(double& v) override;
  void text(std::string& v) override;
  void numbers(std::span<float> v) override;
  void rotation(Quaternion& v) override;
  void reference(Object*& target, const RefTarget& accepted) override;
  void beginRecord() override;
  void endRecord() override;
  std::size_t beginList(std::size_t size) override;
  void beginElement(std::size_t index) override;
  void endList() override;

 private:
  nlohmann::ordered_json _root;
  nlohmann::ordered_json* _current = &_root;  // the slot the next primitive fills
  std::vector<nlohmann::ordered_json*> _containers;
};

}  // namespace engine
