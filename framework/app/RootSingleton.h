#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/helpers/TypeName.h"

namespace Vorn {

// Common base of both singleton kinds.
class RootSingleton : public engine::Component {
 protected:
  // The creation step shared by both kinds: registers through registerThis when the slot is
  // empty; true when this component stays.
  template <class T, class Register>
  bool claimSlot(const engine::Ref<T>& slot, Register registerThis) {
    T* registered = slot.get();
    if (!registered) {
      registerThis();
      return true;
    }
    if (registered == this) return true;
    removeDuplicate(shortTypeName<T>());
    return false;
  }

  // The duplicate side of a creation step, shared by both kinds: the later copy removes its
  // own component (or its object when the component is all it carries).
  void removeDuplicate(const std::string& shortName);

  static std::string currentThreadName();
  static void reportSeveral(const std::string& message);
};

}  // namespace Vorn
