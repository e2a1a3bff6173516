#pragma once

// The field list of a component, asset or record drives every archive kind: JSON load
// (JsonReader), JSON save and clone (JsonWriter), and field access by name (FieldAccess.h).
//
//   void serialize(engine::Archive& ar) override { Base::serialize(ar); ar("door", _door); ar("health", _health); }
//
// Field kinds: bool, integers up to 64 bits (enums as their integer value), float, double,
// std::string, Vector2, Vector3, Quaternion, Color, std::vector of any kind, records (classes with
// a serialize(Archive&) member that do not derive from Object) and Ref<T> to objects of the same
// tree or to assets.

#include <cstddef>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/serial/ContentError.h"
#include "engine/serial/RefResolver.h"

namespace engine {

class Archive;

template <class T>
concept SerialRecord = !std::is_base_of_v<Object, T> && requires(T& record, Archive& ar) { record.serialize(ar); };

// How references to objects outside the saved tree are stored. Content files only hold local ids
// and asset paths. A clone copies a subtree within one run, so there a reference that leaves the
// subtree is written as {"id": <ObjectId value>} and read back as the same live object.
enum class RefMode { Content, Clone };

// What a reference field accepts: its class, checked against the loaded target.
struct RefTarget {
  const std::type_info& type;
  bool (*accepts)(Object* target);

  template <class T>
  static RefTarget of() {
    return {typeid(T), [](Object* target) { return dynamic_cast<T*>(target) != nullptr; }};
  }
};

class Archive {
 public:
  virtual ~Archive() = default;

  virtual bool loading() const = 0;

  template <class T>
  Archive& operator()(std::string_view name, T& field) {
    return member(name, [&] { value(field); });
  }
  // An integer field that takes only values in [min, max]: loading any other value fails as a
  // value out of the type's range does.
  template <std::integral T>
  Archive& operator()(std::string_view name, T& field, T min, T max) {
    return member(name, [&] {
      std::int64_t raw = field;
      integer(raw, min, max);
      if (loading()) field = static_cast<T>(raw);
    });
  }

  // Serializes one whole value of any field kind at the current position.
  template <class T>
  void value(T& field);

  const ContentContext& context() const { return _context; }
  RefResolver* resolver() const { return _resolver; }
  RefMode refMode() const { return _refMode; }

  // Throws a ContentError naming the file, object, component and the field being handled.
  [[noreturn]] void fail(std::string_view message) const;
  // As fail, for a member of the current record that is not in its field list.
  [[noreturn]] void failAtMember(std::string_view member, std::string_view message) const;

 protected:
  Archive(ContentContext context, RefResolver* resolver, RefMode refMode)
      : _context(std::move(context)), _resolver(resolver), _refMode(refMode) {}

  // False when the current record has no such member (loading keeps the field's value).
  virtual bool enterMember(std::string_view name) = 0;

  virtual void boolean(bool& v) = 0;
  virtual void integer(std::int64_t& v, std::int64_t min, std::int64_t max) = 0;
  virtual void number(float& v) = 0;
  virtual void number(double& v) = 0;
  virtual void text(std::string& v) = 0;
  // Vectors and colours: a fixed count of numbers.
  virtual void numbers(std::span<float> v) = 0;
  virtual void rotation(Quaternion& v) = 0;
  // Saving reads target, loading sets it (null for an empty reference).
  virtual void reference(Object*& target, const RefTarget& accepted) = 0;

  virtual void beginRecord() = 0;
  virtual void endRecord() = 0;
  // Returns the element count: the stored one when loading, size when saving.
  virtual std::size_t beginList(std::size_t size) = 0;
  virtual void beginElement(std::size_t index) = 0;
  virtual void endList() = 0;

 private:
  template <class>
  struct IsVector : std::false_type {};
  template <class E, class A>
  struct IsVector<std::vector<E, A>> : std::true_type {};
  template <class>
  struct IsRef : std::false_type {};
  template <class U>
  struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
  };

  template <class T>
  Archive& member(std::string_view name, T&& serializeMember) {
    std::size_t mark = _fieldPath.size();
    if (!_fieldPath.empty()) _fieldPath += '.';
    _fieldPath += name;
    if (enterMember(name)) serializeMember();
    _fieldPath.resize(mark);
    return *this;
  }

  template <class T>
  void element(std::size_t index, T&& serializeElement) {
    std::size_t mark = _fieldPath.size();
    _fieldPath += '[' + std::to_string(index) + ']';
    beginElement(index);
    serializeElement();
    _fieldPath.resize(mark);
  }

  ContentContext _context;
  RefResolver* _resolver;
  RefMode _refMode;
  std::string _fieldPath;  // "parts[2].doorHealth"
};

template <class T>
void Archive::value(T& field) {
  if constexpr (std::is_same_v<T, bool>) {
    boolean(field);
  } else if constexpr (std::is_enum_v<T>) {
    auto raw = static_cast<std::underlying_type_t<T>>(field);
    value(raw);
    if (loading()) field = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>, "unsigned 64-bit fields are not supported");
    std::int64_t raw = field;
    integer(raw, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (loading()) field = static_cast<T>(raw);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    number(field);
  } else if constexpr (std::is_same_v<T, std::string>) {
    text(field);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    float raw[] = {field.x, field.y};
    numbers(raw);
    if (loading()) field = {raw[0], raw[1]};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    float raw[] = {field.x, field.y, field.z};
    numbers(raw);
    if (loading()) field = {raw[0], raw[1], raw[2]};
  } else if constexpr (std::is_same_v<T, Color>) {
    float raw[] = {field.r, field.g, field.b, field.a};
    numbers(raw);
    if (loading()) field = {raw[0], raw[1], raw[2], raw[3]};
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    rotation(field);
  } else if constexpr (IsRef<T>::value) {
    using U = typename IsRef<T>::Target;
    Object* target = nullptr;
    if (U* held = field.get()) {
      if constexpr (std::is_base_of_v<Object, U>) {
        target = held;
      } else {
        target = dynamic_cast<Object*>(held);
      }
    }
    reference(target, RefTarget::of<U>());
    if (loading()) field = T(target ? dynamic_cast<U*>(target) : nullptr);
  } else if constexpr (IsVector<T>::value) {
    std::size_t count = beginList(field.size());
    if (loading()) field.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      element(i, [&] {
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
          bool raw = field[i];
          value(raw);
          field[i] = raw;
        } else {
          value(field[i]);
        }
      });
    }
    endList();
  } else if constexpr (SerialRecord<T>) {
    beginRecord();
    field.serialize(*this);
    endRecord();
  } else {
    static_assert(sizeof(T) == 0, "not a serializable field kind");
  }
}

}  // namespace engine
