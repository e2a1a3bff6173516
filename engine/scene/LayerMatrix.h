#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 object layers meet in physics, shared by the 2D and the 3D world. Every pair
// meets until told otherwise. The version grows on every change, so a world can refilter once.
class LayerMatrix {
 public:
  LayerMatrix() { _masks.fill(0xFFFFFFFFu); }

  // Layers outside 0-31 are ignored.
  void ignore(int layerA, int layerB, bool ignore = true) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    set(layerA, layerB, !ignore);
    set(layerB, layerA, !ignore);
    ++_version;
  }
  bool collides(int layerA, int layerB) const { return (mask(layerA) >> (unsigned(layerB) & 31u)) & 1u; }
  // The layers that layer meets, one bit each.
  std::uint32_t mask(int layer) const { return _masks[unsigned(layer) & 31u]; }
  std::uint32_t version() const { return _version; }

 private:
  void set(int row, int column, bool meets) {
    std::uint32_t bit = 1u << unsigned(column);
    _masks[std::size_t(row)] = meets ? _masks[std::size_t(row)] | bit : _masks[std::size_t(row)] & ~bit;
  }

  std::array<std::uint32_t, 32> _masks;
  std::uint32_t _version = 0;
};

}  // namespace engine
