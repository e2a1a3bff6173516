/*
 * Reads a variant-backed value back by the kind it holds and renders it as text. The as...
 * accessors hand back a fallback on a kind mismatch instead of throwing, and asLong alone accepts
 * a second kind. toString visits the variant with one overload per alternative, so a new
 * alternative in the header calls for an overload here too.
 */
#include "engine/platform/JavaValue.h"

#include <sstream>

namespace engine {
namespace {

template <class T>
std::string join(const char* kind, const std::vector<T>& items, const char* suffix) {
  std::ostringstream out;
  out << kind << '[';
  for (std::size_t i = 0; i < items.size(); ++i) out << (i ? ", " : "") << items[i] << suffix;
  out << ']';
  return out.str();
}

}  // namespace

// Two states count as null: no value at all, and an object whose handle is 0. An empty string or
// empty array is not null.
bool JavaValue::isNull() const {
  if (std::holds_alternative<std::monostate>(_value)) return true;
  const JavaObject* object = std::get_if<JavaObject>(&_value);
  return object && object->isNull();
}

bool JavaValue::asBool(bool fallback) const {
  const bool* v = std::get_if<bool>(&_value);
  return v ? *v : fallback;
}

std::int32_t JavaValue::asInt(std::int32_t fallback) const {
  const std::int32_t* v = std::get_if<std::int32_t>(&_value);
  return v ? *v : fallback;
}

// A held int widens without loss, so int 7 reads as 7 here. asInt does not do the reverse: a held
// long gives its fallback, even when the number would fit.
std::int64_t JavaValue::asLong(std::int64_t fallback) const {
  if (const std::int64_t* v = std::get_if<std::int64_t>(&_value)) return *v;
  if (const std::int32_t* v = std::get_if<std::int32_t>(&_value)) return *v;
  return fallback;
}

std::string JavaValue::asString() const {
  const std::string* v = std::get_if<std::string>(&_value);
  return v ? *v : std::string();
}

JavaObject JavaValue::asObject() const {
  const JavaObject* v = std::get_if<JavaObject>(&_value);
  return v ? *v : JavaObject{};
}

std::string JavaValue::toString() const {
  struct Text {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v) + "L"; }
    // A stream drops trailing zeros, so 0.5f prints as 0.5f where std::to_string would give
    // 0.500000.
    std::string operator()(float v) const {
      std::ostringstream out;
      out << v << 'f';
      return out.str();
    }
    std::string operator()(double v) const {
      std::ostringstream out;
      out << v;
      return out.str();
    }
    std::string operator()(const std::string& v) const { return '"' + v + '"'; }
    std::string operator()(const std::vector<std::int64_t>& v) const { return join("long", v, ""); }
    std::string operator()(const std::vector<std::int32_t>& v) const { return join("int", v, ""); }
    std::string operator()(const JavaObject& v) const { return v.isNull() ? "null" : "<" + v.className + ">"; }
  };
  return std::visit(Text{}, _value);
}

}  // namespace engine
