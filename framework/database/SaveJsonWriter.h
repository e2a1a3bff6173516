#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Archive.h"

namespace Vorn::DB {

enum class Formatting { None, Indented };

// Writes field lists as the save file's JSON text: members in field-list order, numbers by
// JsonNumberFormat, strings escaped as the file has always had them, compact or indented by two
// spaces. References are written as the asset's content path, or null.
class SaveJsonWriter : public engine::Archive {
 public:
  explicit SaveJsonWriter(Formatting formatting);

  bool loading() const override { return false; }

  void beginObject();
  void endObject();
  // The member name of the next value.
  void key(std::string_view name);
  template <class T>
  void writeFields(T& source) {
    source.serialize(*this);
  }
  void writeInteger(std::int64_t v);
  void writeString(std::string_view v);

  const std::string& text() const { return _text; }

 protected:
  bool enterMember(std::string_view name) override;
  void boolean(bool& v) override;
  void integer(std::int64_t& v, std::int64_t min, std::int64_t max) override;
  void number(float& v) override;
  void number(double& v) override;
  void text(std::string& v) override;
  void numbers(std::span<float> v) override;
  void rotation(engine::Quaternion& v) override;
  void reference(engine::Object*& target, const engine::RefTarget& accepted) override;
  void beginRecord() override { beginObject(); }
  void endRecord() override { endObject(); }
  std::size_t beginList(std::size_t size) override;
  void beginElement(std::size_t index) override;
  void endList() override;

 private:
  void open(char bracket);
  void close(char bracket);
  // Separator and line break before a member or element.
  void nextItem();

  bool _indented;
  std::string _text;
  std::vector<int> _itemCounts;  // one per open container
};

}  // namespace Vorn::DB
