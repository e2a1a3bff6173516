#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Where the player's ears are: its transform's world position. The audio system uses the first
// active and enabled one; with none the listener stays at the origin.
class AudioListener : public Component {};

}  // namespace engine
