/*
 * Archives the sorting order, which MeshRenderer and ParticleSystem include by calling this first.
 */
#include "engine/render/Drawable.h"

#include "engine/serial/Archive.h"

namespace engine {

void Drawable::serialize(Archive& ar) { ar("sortingOrder", sortingOrder); }

}  // namespace engine
