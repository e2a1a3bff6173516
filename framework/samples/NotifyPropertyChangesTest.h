#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "framework/samples/Person.h"

namespace VornCore {

// Subscribes to a person's change notice at start and renames the person 2 s later (unscaled);
// the notice's handler logs.
class NotifyPropertyChangesTest : public engine::Component {
 public:
  const Person* person() const { return _person ? &*_person : nullptr; }

 protected:
  void start() override;

 private:
  std::optional<Person> _person;
};

}  // namespace VornCore
