#pragma once

// Box2D takes convex polygons of at most b2_maxPolygonVertices points with no tiny edges; colliders
// hand over any simple polygon. These helpers test and cut polygons to fit.

#include <box2d/box2d.h>

#include <array>
#include <vector>

namespace engine {

// No edge shorter than the linear slop, and an area above its square (Box2D rejects less).
bool usablePolygon(const b2Vec2* points, int count);
// Every turn strictly to the left (counter-clockwise, no straight corners).
bool isConvex(const std::vector<b2Vec2>& points);
// Ear clipping of a counter-clockwise simple polygon into triangles.
std::vector<std::array<b2Vec2, 3>> earClip(std::vector<b2Vec2> points);

}  // namespace engine
