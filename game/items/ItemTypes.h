#pragma once

#include <cstdint>

// The digging tool kinds. Each tool template carries its kind, and so does each preview module.
enum class ItemTypes : std::int32_t {
  None = 0,
  SimpleDrill = 1,
  DoubleDrill = 2,
  PogoDrill = 3,
  Bomb = 4,
  Grenade = 5,
  DirectionalDrill = 6,
};
