#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vorn {

// Common base of both singleton kinds.
class RootSingleton : public engine::Component {
 protected:
  // The duplicate side of a creation step, shared by both kinds: the later copy removes its
  // own component (or its object when the component is all it carries).
  void removeDuplicate(const std::string& shortName);

  static std::string currentThreadName();
  static void reportSeveral(const std::string& message);
};

}  // namespace Vorn
