#pragma once

#include "engine/scene/Component.h"

namespace VornCore {

// A placeholder with nothing to do; it is not a ball generator.
class TriangleBallGenerator : public engine::Component {};

}  // namespace VornCore
