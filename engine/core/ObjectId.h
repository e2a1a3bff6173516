#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace engine {

// Stable identity of an object, component or asset: a slot index plus a generation, so an id
// never aliases a later object that reuses the slot.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "no object"

  constexpr bool valid() const { return generation != 0; }
  constexpr std::uint64_t value() const { return (std::uint64_t(generation) << 32) | index; }
  friend constexpr auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(const engine::ObjectId& id) const noexcept { return std::hash<std::uint64_t>{}(id.value()); }
};
