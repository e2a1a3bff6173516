#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The reason an operation failed, as text fit for a log line. Never holds secrets or the data
// being processed, so callers may log it as it stands.
struct Failure {
  std::string message;
};

// A value or the Failure that prevented it. Operations on untrusted input return this instead
// of throwing, so a corrupt file is an ordinary outcome for the caller to handle.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _value(std::move(value)) {}
  Result(Failure failure) : _error(std::move(failure.message)) {}

  bool ok() const { return _value.has_value(); }
  explicit operator bool() const { return ok(); }

  // Only for a successful result (std::bad_optional_access otherwise).
  const T& value() const& { return _value.value(); }
  T& value() & { return _value.value(); }
  T&& value() && { return std::move(_value.value()); }

  // Empty for a successful result.
  const std::string& error() const { return _error; }

 private:
  std::optional<T> _value;
  std::string _error;
};

}  // namespace engine
