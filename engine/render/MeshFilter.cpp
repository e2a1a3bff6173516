/*
 * Archives only the primitive type and rebuilds the mesh from it on loading, so a mesh set by code
 * is not saved.
 */
#include "engine/render/MeshFilter.h"

#include "engine/serial/Archive.h"

namespace engine {

void MeshFilter::serialize(Archive& ar) {
  ar("primitive", primitive);
  if (ar.loading() && primitive != PrimitiveType::None) mesh = makePrimitiveMesh(primitive);
}

}  // namespace engine
