/*
 * Serves as a key for hash containers, so two triangles that walk a shared side in opposite
 * directions land on one entry.
 */
#pragma once

#include <functional>

namespace VornCore {

// An undirected mesh edge: equal and hashed alike in either order.
struct Edge {
  int VertexIndex1 = 0;
  int VertexIndex2 = 0;
  Edge(int vertexIndex1, int vertexIndex2) : VertexIndex1(vertexIndex1), VertexIndex2(vertexIndex2) {}
  friend bool operator==(const Edge& a, const Edge& b) {
    return (a.VertexIndex1 == b.VertexIndex1 && a.VertexIndex2 == b.VertexIndex2) ||
           (a.VertexIndex1 == b.VertexIndex2 && a.VertexIndex2 == b.VertexIndex1);
  }
};

}  // namespace VornCore

template <>
struct std::hash<VornCore::Edge> {
  std::size_t operator()(const VornCore::Edge& e) const noexcept {
    // XOR gives the same result in either order, so (3, 7) and (7, 3) hash alike, as equality
    // demands.
    return std::hash<int>{}(e.VertexIndex1) ^ std::hash<int>{}(e.VertexIndex2);
  }
};
