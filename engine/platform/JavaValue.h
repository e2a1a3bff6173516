#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A handle to an object (or class) on the Java side; handle 0 is Java's null.
struct JavaObject {
  std::uint64_t handle = 0;
  std::string className;

  bool isNull() const { return handle == 0; }
  explicit operator bool() const { return handle != 0; }
  bool operator==(const JavaObject&) const = default;
};

// An argument or result of a Java call: nothing (void or null), a primitive, a string, a long[]
// or int[] array, or an object.
class JavaValue {
 public:
  using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<std::int64_t>, std::vector<std::int32_t>, JavaObject>;

  JavaValue() = default;
  JavaValue(bool v) : _value(v) {}
  JavaValue(std::int32_t v) : _value(v) {}
  JavaValue(std::int64_t v) : _value(v) {}
  JavaValue(float v) : _value(v) {}
  JavaValue(double v) : _value(v) {}
  JavaValue(std::string v) : _value(std::move(v)) {}
  JavaValue(const char* v) : _value(std::string(v)) {}
  JavaValue(std::vector<std::int64_t> v) : _value(std::move(v)) {}
  JavaValue(std::vector<std::int32_t> v) : _value(std::move(v)) {}
  JavaValue(JavaObject v) : _value(std::move(v)) {}

  const Variant& value() const { return _value; }
  bool isNull() const;

  // The value when it holds that kind, else the fallback (or empty / null).
  bool asBool(bool fallback = false) const;
  std::int32_t asInt(std::int32_t fallback = 0) const;
  std::int64_t asLong(std::int64_t fallback = 0) const;
  std::string asString() const;
  JavaObject asObject() const;

  // Java-like text for logs and tests: 20L, 250, "vibrator", long[25, 125], <android.os.Vibrator>, null.
  std::string toString() const;

  bool operator==(const JavaValue&) const = default;

 private:
  Variant _value;
};

}  // namespace engine
