#pragma once

#include "engine/scene/Component.h"

namespace VornCore {

// Marks a ramp object; no behaviour of its own.
class Ramp : public engine::Component {};

}  // namespace VornCore
