/*
 * Decides which existing fixtures already match a collider's new shapes. Each fixture and shape is
 * reduced to a fixed-size integer key, both lists are sorted by key, and one merge pass pairs the
 * equal ones. The resulting flags are indexed in the order of the input lists, so a caller must
 * apply them to those lists unchanged.
 */
#include "engine/physics2d/internal/FixtureDiff.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// A shape's geometry and sensor flag, bit for bit: equal keys make identical fixtures.
struct ShapeKey {
  // One header word plus two words per vertex. Unused words stay zero, so they compare equal.
  std::array<std::uint32_t, 2 * b2_maxPolygonVertices + 2> bits{};
  friend auto operator<=>(const ShapeKey&, const ShapeKey&) = default;
};

ShapeKey keyOf(const b2Shape& shape, bool sensor) {
  ShapeKey key;
  std::size_t n = 0;
  key.bits[n++] = std::uint32_t(shape.GetType()) | (sensor ? 0x100u : 0u);
  auto put = [&](b2Vec2 v) {
    // Comparing bits instead of floats gives a total order that sorting can rely on even with NaN;
    // 0 and -0 count as different, which merely costs a rebuild.
    key.bits[n++] = std::bit_cast<std::uint32_t>(v.x);
    key.bits[n++] = std::bit_cast<std::uint32_t>(v.y);
  };
  switch (shape.GetType()) {
    case b2Shape::e_circle: {
      const auto& circle = static_cast<const b2CircleShape&>(shape);
      put(circle.m_p);
      put({circle.m_radius, 0.f});
      break;
    }
    case b2Shape::e_edge: {
      const auto& edge = static_cast<const b2EdgeShape&>(shape);
      put(edge.m_vertex1);
      put(edge.m_vertex2);
      break;
    }
    case b2Shape::e_polygon: {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      // Without the count, a triangle would share its key with a quad whose fourth vertex is (0,
      // 0).
      key.bits[0] |= std::uint32_t(polygon.m_count) << 16;
      for (int i = 0; i < polygon.m_count; ++i) put(polygon.m_vertices[i]);
      break;
    }
    default:
      break;
  }
  return key;
}

}  // namespace

FixtureDiff FixtureDiff::replaceAll(std::size_t fixtures, std::size_t shapes) {
  return {std::vector<bool>(fixtures, false), std::vector<bool>(shapes, false)};
}

FixtureDiff FixtureDiff::of(std::span<b2Fixture* const> fixtures, std::span<const PendingShape> shapes, bool sensor) {
  FixtureDiff diff = replaceAll(fixtures.size(), shapes.size());
  using Keyed = std::pair<ShapeKey, std::size_t>;
  std::vector<Keyed> old, fresh;
  old.reserve(fixtures.size());
  fresh.reserve(shapes.size());
  for (std::size_t i = 0; i < fixtures.size(); ++i) old.emplace_back(keyOf(*fixtures[i]->GetShape(), fixtures[i]->IsSensor()), i);
  for (std::size_t i = 0; i < shapes.size(); ++i) fresh.emplace_back(keyOf(shapeOf(shapes[i]), sensor), i);
  auto byKey = [](const Keyed& a, const Keyed& b) { return a.first < b.first; };
  std::sort(old.begin(), old.end(), byKey);
  std::sort(fresh.begin(), fresh.end(), byKey);
  // Each match uses up one entry on both sides, so duplicates pair one to one. With keys A < B <
  // C, old A, A, B against new A, C keeps one A, drops the other A and B, and leaves C to be
  // created.
  for (std::size_t i = 0, j = 0; i < old.size() && j < fresh.size();) {
    if (old[i].first < fresh[j].first) {
      ++i;
    } else if (fresh[j].first < old[i].first) {
      ++j;
    } else {
      diff.keep[old[i++].second] = true;
      diff.present[fresh[j++].second] = true;
    }
  }
  return diff;
}

}  // namespace engine
