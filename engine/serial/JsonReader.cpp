/*
 * Reads a JSON tree in step with the calls a type's serialize makes, one call per field. The read
 * position is one pointer, _current: enterMember or beginElement moves it to a value, then a value
 * method checks that value's kind and converts it. Records and lists push their node on _levels,
 * so each begin call needs its matching end call. A value that does not fit ends in fail with a
 * message about what was found or expected.
 */
#include "engine/serial/JsonReader.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/serial/JsonValues.h"

namespace engine {
namespace {

// __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If demangling fails,
// the raw type name is used.
std::string readableName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

// What was found, for a line that says so where something else belongs.
std::string found(const nlohmann::json& value) {
  if (value.is_string()) return "a string";
  if (value.is_number()) return "the number " + value.dump();
  if (value.is_boolean() || value.is_null()) return value.dump();
  if (value.is_array()) return "a list";
  return "an object";
}

}  // namespace

// Keeps a pointer to fields, not a copy, so the JSON must outlive the reader.
JsonReader::JsonReader(const nlohmann::json& fields, ContentContext context, RefResolver* resolver, RefMode refMode)
    : Archive(std::move(context), resolver, refMode), _current(&fields) {}

// False leaves _current where it was, so no value may be read for that member.
bool JsonReader::enterMember(std::string_view name) {
  Level& record = _levels.back();
  auto found = record.node->find(name);
  if (found == record.node->end()) return false;
  record.seen.emplace(name);
  _current = &*found;
  return true;
}

void JsonReader::boolean(bool& v) {
  if (!_current->is_boolean()) fail(found(*_current) + " where true or false belongs");
  v = _current->get<bool>();
}

void JsonReader::integer(std::int64_t& v, std::int64_t min, std::int64_t max) {
  // A whole number too large for any integer (1e30) is stored as a float.
  if (_current->is_number_float()) {
    // 1e30 is whole but beyond the limits, so it is reported as out of range; 2.5, and 3.0 too,
    // fall through to the whole number message.
    double value = _current->get<double>();
    if (std::trunc(value) == value && (value < double(min) || value > double(max)))
      fail("number " + _current->dump() + " is out of range");
  }
  if (!_current->is_number_integer()) fail(found(*_current) + " where a whole number belongs");
  bool fits = false;
  if (_current->is_number_unsigned()) {
    auto value = _current->get<std::uint64_t>();
    // Compared as unsigned, so a value above the int64 maximum does not wrap. The sign tests come
    // first because a negative limit would turn huge when cast: with max -1, the value 5 would
    // pass.
    fits = max >= 0 && value <= std::uint64_t(max) && (min <= 0 || value >= std::uint64_t(min));
  } else {
    fits = _current->get<std::int64_t>() >= min && _current->get<std::int64_t>() <= max;
  }
  if (!fits) fail("number " + _current->dump() + " is out of range");
  v = _current->get<std::int64_t>();
}

void JsonReader::number(float& v) {
  if (!_current->is_number()) fail(found(*_current) + " where a number belongs");
  auto value = json_values::readFloat(*_current);
  // The kind is already checked, so an empty result here means beyond float range, such as 1e39.
  if (!value) fail("number " + _current->dump() + " is out of range");
  v = *value;
}

void JsonReader::number(double& v) {
  if (!_current->is_number()) fail(found(*_current) + " where a number belongs");
  v = _current->get<double>();
}

void JsonReader::text(std::string& v) {
  if (!_current->is_string()) fail(found(*_current) + " where a string belongs");
  v = _current->get<std::string>();
}

void JsonReader::numbers(std::span<float> v) {
  if (!json_values::readFloats(*_current, v))
    fail("expected a list of " + std::to_string(v.size()) + " numbers (within float range)");
}

void JsonReader::rotation(Quaternion& v) {
  auto stored = json_values::readRotation(*_current);
  if (!stored) fail("expected a rotation: [x, y, z, w] or Euler degrees [x, y, z]");
  v = *stored;
}

void JsonReader::reference(Object*& target, const RefTarget& accepted) {
  target = resolve(*_current);
  // Objects carry no id of their own for their transform: a transform field names the object.
  if (auto* object = dynamic_cast<GameObject*>(target); object && !accepted.accepts(target) &&
                                                         accepted.accepts(&object->transform())) {
    // Happens just when the field refuses the object itself, so a field that accepts a GameObject
    // keeps it.
    target = &object->transform();
  }
  if (target && !accepted.accepts(target)) {
    fail("reference to a '" + readableName(typeid(*target)) + "' where a '" + readableName(accepted.type) +
         "' is expected");
  }
}

// With no resolver, paths and local ids fail as unresolved ones do; null needs none.
Object* JsonReader::resolve(const nlohmann::json& stored) {
  if (stored.is_null()) return nullptr;
  if (stored.is_string()) {
    const auto& path = stored.get_ref<const std::string&>();
    Object* asset = resolver() ? resolver()->resolveAsset(path) : nullptr;
    if (!asset) fail("asset '" + path + "' could not be loaded");
    return asset;
  }
  if (stored.is_object() && stored.size() == 1) {
    if (auto local = stored.find("ref"); local != stored.end() && local->is_number_integer()) {
      Object* object = resolver() ? resolver()->resolveLocal(local->get<int>()) : nullptr;
      if (!object) fail("no object with local id " + local->dump());
      return object;
    }
    // Live ids count in Clone mode alone; in any other mode this form ends at the last fail.
    if (auto live = stored.find("id"); refMode() == RefMode::Clone && live != stored.end() && live->is_number_unsigned()) {
      auto value = live->get<std::uint64_t>();
      // The low 32 bits come first, then the high ones: 4294967299 gives {3, 1}.
      Object* object = Object::find({std::uint32_t(value), std::uint32_t(value >> 32)});
      if (!object) fail("the referenced object is gone");
      return object;
    }
  }
  fail("expected a reference: null, an asset path or {\"ref\": <local id>}");
}

void JsonReader::beginRecord() {
  if (!_current->is_object()) fail("expected an object");
  _levels.push_back({_current, {}});
}

// Must run after the field list is done, since seen is complete only then.
void JsonReader::endRecord() {
  const Level& record = _levels.back();
  for (const auto& [member, stored] : record.node->items()) {
    if (!record.seen.contains(member)) failAtMember(member, "unknown field");
  }
  // _current is not restored: the next enterMember or beginElement starts from the enclosing
  // level's node.
  _levels.pop_back();
}

// The caller's size is ignored; the stored array sets the count.
std::size_t JsonReader::beginList(std::size_t) {
  if (!_current->is_array()) fail("expected a list");
  _levels.push_back({_current, {}});
  return _current->size();
}

// The index must be below the count beginList returned, as this lookup does not check it.
void JsonReader::beginElement(std::size_t index) { _current = &(*_levels.back().node)[index]; }

void JsonReader::endList() { _levels.pop_back(); }

}  // namespace engine
