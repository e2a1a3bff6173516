#pragma once

#include <string>

#include "engine/services/Log.h"
#include "game/items/MarkerItemController.h"

namespace VornCore {

// The bomb's aim: the marker drag; a release held too briefly says so in the log.
class BombItemController : public MarkerItemController {
 protected:
  void onHoldTooShort(const TouchResult& touch) override {
    std::string message = "[";
    message.append(name())
        .append("::onMouseUp] Not enough time is passed to shoot. Cancelled! ElapsedTime: ")
        .append(std::to_string(touch.elapsed))
        .append(" RequiredTime: ")
        .append(std::to_string(touch.required))
        .append(" ");
    engine::Log::info(message);
  }
};

}  // namespace VornCore
