/*
 * Appends JSON text straight to _text while an asset serializes itself, with no document built in
 * between. _itemCounts holds one count per open object or array: the count decides on commas and
 * the depth on indentation, so each open needs its matching close. Object members go through key
 * and list elements through beginElement, and both call nextItem before the value is added.
 */
#include "framework/database/SaveJsonWriter.h"

#include "engine/serial/Asset.h"
#include "framework/database/JsonNumberFormat.h"

namespace Vorn::DB {

SaveJsonWriter::SaveJsonWriter(Formatting formatting)
    : Archive({}, nullptr, engine::RefMode::Content), _indented(formatting == Formatting::Indented) {}

void SaveJsonWriter::open(char bracket) {
  _text += bracket;
  _itemCounts.push_back(0);
}

void SaveJsonWriter::close(char bracket) {
  bool hadItems = _itemCounts.back() > 0;
  _itemCounts.pop_back();
  // The count is popped first, so the bracket lines up with the parent level. An empty container
  // stays "{}" or "[]" on one line.
  if (_indented && hadItems) _text += '\n' + std::string(2 * _itemCounts.size(), ' ');
  _text += bracket;
}

void SaveJsonWriter::nextItem() {
  // The outermost value has no container around it and takes neither comma nor line break.
  if (_itemCounts.empty()) return;
  if (_itemCounts.back()++ > 0) _text += ',';
  if (_indented) _text += '\n' + std::string(2 * _itemCounts.size(), ' ');
}

// Adds no separator, because the key or beginElement before it has done so; a second one would
// break the list.
void SaveJsonWriter::beginObject() {
  open('{');
}

void SaveJsonWriter::endObject() { close('}'); }

void SaveJsonWriter::key(std::string_view name) {
  nextItem();
  writeString(name);
  _text += _indented ? ": " : ":";
}

bool SaveJsonWriter::enterMember(std::string_view name) {
  key(name);
  return true;
}

void SaveJsonWriter::writeInteger(std::int64_t v) { _text += std::to_string(v); }

void SaveJsonWriter::writeString(std::string_view v) {
  static constexpr char kHex[] = "0123456789abcdef";
  _text += '"';
  // Works on bytes: UTF-8 sequences pass unchanged except U+0085 (C2 85), U+2028 (E2 80 A8) and
  // U+2029 (E2 80 A9), whose extra bytes are skipped through i.
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto c = static_cast<unsigned char>(v[i]);
    switch (c) {
      case '"': _text += "\\\""; break;
      case '\\': _text += "\\\\"; break;
      case '\b': _text += "\\b"; break;
      case '\t': _text += "\\t"; break;
      case '\n': _text += "\\n"; break;
      case '\f': _text += "\\f"; break;
      case '\r': _text += "\\r"; break;
      default:
        if (c < 0x20) {
          _text += "\\u00";
          _text += kHex[c >> 4];
          _text += kHex[c & 15];
        } else if (c == 0xC2 && i + 1 < v.size() && static_cast<unsigned char>(v[i + 1]) == 0x85) {
          _text += "\\u0085";  // next line
          ++i;
        } else if (c == 0xE2 && i + 2 < v.size() && static_cast<unsigned char>(v[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(v[i + 2]) & 0xFE) == 0xA8) {
          _text += v[i + 2] == char(0xA8) ? "\\u2028" : "\\u2029";  // line and paragraph separators
          i += 2;
        } else {
          _text += char(c);
        }
    }
  }
  _text += '"';
}

void SaveJsonWriter::boolean(bool& v) { _text += v ? "true" : "false"; }

void SaveJsonWriter::integer(std::int64_t& v, std::int64_t, std::int64_t) { writeInteger(v); }

void SaveJsonWriter::number(float& v) { _text += formatJsonFloat(v); }

void SaveJsonWriter::number(double& v) { _text += formatJsonDouble(v); }

void SaveJsonWriter::text(std::string& v) { writeString(v); }

void SaveJsonWriter::numbers(std::span<float> v) {
  open('[');
  for (float& x : v) {
    nextItem();
    number(x);
  }
  close(']');
}

void SaveJsonWriter::rotation(engine::Quaternion& v) {
  float raw[] = {v.x, v.y, v.z, v.w};
  numbers(raw);
}

void SaveJsonWriter::reference(engine::Object*& target, const engine::RefTarget&) {
  auto* asset = dynamic_cast<engine::Asset*>(target);
  // A null target, an object that is not an Asset and an asset without a content path are all
  // written as null.
  if (asset && !asset->contentPath().empty()) {
    writeString(asset->contentPath());
  } else {
    _text += "null";
  }
}

std::size_t SaveJsonWriter::beginList(std::size_t size) {
  open('[');
  return size;
}

void SaveJsonWriter::beginElement(std::size_t) { nextItem(); }

void SaveJsonWriter::endList() { close(']'); }

}  // namespace Vorn::DB
