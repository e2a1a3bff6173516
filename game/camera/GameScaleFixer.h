#pragma once

#include "engine/scene/Component.h"

// A marker on the game's scale root; no behaviour of its own.
class GameScaleFixer : public engine::Component {};
