#pragma once

#include "engine/scene/Component.h"

namespace VornCore {

// The common element type of the popup manager's list, whatever a popup's data type.
class Popup : public engine::Component {};

}  // namespace VornCore
