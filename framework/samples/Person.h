#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace VornCore {

// A record that tells its subscribers when it changes, with the name of what changed.
class Person {
 public:
  using PropertyChanged = std::function<void(std::string_view propertyName)>;

  explicit Person(std::string fullName) : _fullName(std::move(fullName)) {}

  const std::string& fullName() const { return _fullName; }
  void setFullName(std::string fullName) {
    _fullName = std::move(fullName);
    for (const PropertyChanged& handler : _propertyChanged) handler("Person");
  }
  void onPropertyChanged(PropertyChanged handler) { _propertyChanged.push_back(std::move(handler)); }

 private:
  std::string _fullName;
  std::vector<PropertyChanged> _propertyChanged;
};

}  // namespace VornCore
