#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serial/Archive.h"

namespace engine {

// Loads fields from a JSON object. A member missing from the JSON keeps the field's current
// value; a member that is not in the field list, or a value of the wrong shape, is a ContentError.
class JsonReader : public Archive {
 public:
  explicit JsonReader(const nlohmann::json& fields, ContentContext context = {}, RefResolver* resolver = nullptr,
                      RefMode refMode = RefMode::Content);

  bool loading() const override { return true; }

  // Reads the fields of a component, asset or record from the whole JSON object.
  template <class T>
  void read(T& target) {
    beginRecord();
    target.serialize(*this);
    endRecord();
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
  struct Level {
    const nlohmann::json* node;
    std::unordered_set<std::string> seen;  // members of a record that the field list named
  };

  Object* resolve(const nlohmann::json& stored);

  const nlohmann::json* _current;  // the value the next primitive reads
  std::vector<Level> _levels;
};

}  // namespace engine
