#pragma once

#include "engine/scene/Component.h"

namespace VornCore {

// Keeps one UI event system: an object that brings a second one removes itself.
class MultipleEventSystemAvoider : public engine::Component {
 protected:
  void awake() override;
};

}  // namespace VornCore
