#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Built-in shapes for content drawn without art files (gates, doors, padlocks, saws, spikes).
// Each is centred on its object's origin:
//   Box       1 x 1 x 1
//   Cylinder  1 across, 2 tall along y, capped
//   Sphere    1 across
//   Quad      1 x 1 in the xy plane, facing -z (towards a camera that looks along +z)
// Content names one through MeshFilter's "primitive" field, by the values below.
enum class PrimitiveType { None = 0, Box = 1, Cylinder = 2, Sphere = 3, Quad = 4 };

// A new mesh of the shape, with outward normals and UVs over 0..1; an empty one for None.
std::shared_ptr<Mesh> makePrimitiveMesh(PrimitiveType type);

}  // namespace engine
